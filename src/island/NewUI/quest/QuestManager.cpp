/*
 * Runs the quest panel, the unlock board and the quest list from one achievement manager.
 * updateQuest reads the manager's snapshot, rewrites the panel and refills the list if it is open;
 * onFrame repeats this only when the text language changes and otherwise just follows the current
 * count. An unlock is either presented or queued, and closing the board brings up the next. The
 * list's rows are copied from a template and reused.
 */
#include "NewUI/quest/QuestManager.h"

#include <string>

#include "DemoGameCore/logic/AchievementTexts.h"
#include "DemoGameCore/logic/QuestProgress.h"
#include "DemoGameCore/logic/ResourceWords.h"
#include "NewUI/quest/AchieveManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "gamelib/achievement/AbstractAchievement.h"
#include "gamelib/achievement/AchievementManager.h"

namespace NewUI {

void QuestManager::onCreated() {
    engine::SceneObject& self = sceneObject();
    auto text = [&self](std::string_view path) {
        return &self.require(path).requireComponent<engine::Text>();
    };
    auto button = [&self](std::string_view path) {
        return &self.require(path).requireComponent<engine::Button>();
    };
    if (questName == nullptr) questName = text(QUEST_NAME_PATH);
    if (questNum == nullptr) questNum = text(QUEST_NUM_PATH);
    if (description == nullptr) description = text(DESCRIPTION_PATH);
    // The progress line is optional; without it the pointer stays null and showProgress returns at
    // once.
    if (progress == nullptr) {
        if (engine::SceneObject* shown = self.find(PROGRESS_PATH))
            progress = shown->getComponent<engine::Text>();
    }
    fittedName = panels::FittedText(questName);
    fittedDescription = panels::FittedText(description);
    fittedProgress = panels::FittedText(progress);
    if (maskBoard == nullptr) maskBoard = &self.require(MASK_BOARD_PATH);
    if (ingamemenu == nullptr) ingamemenu = &self.require(INGAME_MENU_PATH);
    if (menuCloseBtn == nullptr) menuCloseBtn = button(MENU_CLOSE_BUTTON_PATH);
    if (scollQuestBoardParent == nullptr) scollQuestBoardParent = &self.require(SCROLL_PARENT_PATH);
    if (scollView == nullptr)
        scollView = &self.require(SCROLL_VIEW_PATH).requireComponent<engine::ScrollView>();
    if (viewBtn == nullptr) viewBtn = button(VIEW_BUTTON_PATH);
    if (closeBtn == nullptr) closeBtn = button(CLOSE_BUTTON_PATH);
}

void QuestManager::onFirstFrame() {
    // onCreated has found the buttons by now, so they can be used unchecked.
    menuCloseBtn->onClick().addListener([this] { closeAchievementBoard(); });
    viewBtn->onClick().addListener([this] { openQuestList(); });
    closeBtn->onClick().addListener([this] { closeQuestList(); });
}

void QuestManager::updateQuest() {
    if (achievementManager == nullptr) return;
    // Recorded before any text is written: onFrame compares against it to notice a change, and
    // fillQuestList takes its language from it.
    shownTextLanguage = textLanguage();
    const AchievementInfoPackage package = achievementManager->getAchievementInfoPackage();
    // No locked achievement means that all are done, and the panel then shows allDoneName with an
    // empty description.
    if (package.firstLockedAchievement != nullptr) {
        const AchievementTexts::Shown texts =
            AchievementTexts::shown(*package.firstLockedAchievement, shownTextLanguage);
        fittedName.set(texts.name);
        fittedDescription.set(texts.description);
    } else {
        fittedName.set(allDoneName);
        fittedDescription.set("");
    }
    // With 3 of 12 unlocked and the default prefix this reads "Quests 3/12".
    questNum->setText(questNumPrefix + std::to_string(package.unLockedSize) + "/" +
                      std::to_string(package.total));
    currentQuest = package.firstLockedAchievement;
    // Forced, because a new quest may stand at the same count as the last one, for example 0/3,
    // and would otherwise look unchanged. currentQuest has to be set first.
    showProgress(true);
    // A closed list is left stale, since openQuestList fills it again anyway.
    if (scollQuestBoardParent->activeSelf()) fillQuestList();
}

void QuestManager::onFrame(double /*deltaSeconds*/) {
    if (achievementManager == nullptr) return;
    if (textLanguage() != shownTextLanguage) {
        updateQuest();
        // updateQuest has already written the progress line.
        return;
    }
    showProgress(false);
}

// Writes the text only when the count or the number display moved: it is asked every frame.
void QuestManager::showProgress(bool always) {
    if (progress == nullptr) return;
    const std::optional<QuestProgress> count =
        currentQuest != nullptr ? questProgress(*currentQuest) : std::nullopt;
    const NumberNotation notation = settings != nullptr ? settings->numberNotation : NumberNotation::FULL;
    if (!always && count == shownProgress && notation == shownNotation) return;
    shownProgress = count;
    shownNotation = notation;
    // A quest without a count, or no quest at all, clears the line.
    fittedProgress.set(count ? progressPrefix + progressText(*currentQuest) : std::string());
}

std::string QuestManager::progressText(const AbstractAchievement& achievement) const {
    const std::optional<QuestProgress> count = questProgress(achievement);
    if (!count) return "";
    const NumberNotation notation = settings != nullptr ? settings->numberNotation : NumberNotation::FULL;
    return formatAmount(count->done, notation) + "/" + formatAmount(count->goal, notation);
}

void QuestManager::showAchievementMaskBoard(const AbstractAchievement& prototype) {
    const AchievementTexts::Shown texts = AchievementTexts::shown(prototype, textLanguage());
    // The strings are copied now, so a waiting entry keeps the language and number display of the
    // moment it was unlocked.
    Shown shown{texts.name, texts.description, texts.congratulation, awardLine(prototype)};
    // The board's own active state decides: if it is open, the unlock queues behind the one on
    // show.
    if (ingamemenu->activeSelf()) {
        waiting.push_back(std::move(shown));
    } else {
        present(shown);
    }
    updateQuest();
}

void QuestManager::present(const Shown& shown) {
    // Played here rather than at the unlock, so a queued achievement sounds when its turn comes.
    if (effectPlayer != nullptr) effectPlayer->AudioPlay(UNLOCK_EFFECT);
    ingamemenu->setActive(true);
    maskBoard->setActive(true);
    AchieveManager& board = ingamemenu->requireComponent<AchieveManager>();
    board.AchievementPrint(shown.name, shown.description, shown.congratulation);
    board.printAward(shown.award);
}

void QuestManager::closeAchievementBoard() {
    // If A, B and C unlock together, A shows and B and C wait; the first close shows B, the second
    // C, and the third hides the board.
    if (!waiting.empty()) {
        // Moved into a local before pop_front destroys the queued element.
        const Shown next = std::move(waiting.front());
        waiting.pop_front();
        present(next);
        return;
    }
    maskBoard->setActive(false);
    ingamemenu->setActive(false);
}

std::string QuestManager::awardLine(const AbstractAchievement& achievement) const {
    if (!achievement.awardResourceMap || achievement.awardResourceMap->empty()) return "";
    const NumberNotation notation = settings != nullptr ? settings->numberNotation : NumberNotation::FULL;
    // The award line follows the language field, not the player's choice of quest texts that
    // textLanguage returns.
    const bool english = language == Language::EN;
    std::string parts;
    for (const auto& [resource, amount] : *achievement.awardResourceMap) {
        // The separator goes in front of each part but the first, so none trails at the end.
        if (!parts.empty()) parts += english ? ", " : "，";
        parts += "+" + formatAmount(amount, notation) + " " + resourceWord(resource, language);
    }
    return (english ? "Reward: " : "奖励：") + parts;
}

void QuestManager::openQuestList() {
    // Filling on every opening picks up whatever changed while the list was closed.
    scollQuestBoardParent->setActive(true);
    fillQuestList();
}

void QuestManager::closeQuestList() {
    scollQuestBoardParent->setActive(false);
}

void QuestManager::fillQuestList() {
    engine::UiRect* content = scollView->content();
    if (content == nullptr || achievementManager == nullptr) return;
    engine::SceneObject& contentObject = content->sceneObject();
    engine::SceneObject& rowTemplate = contentObject.require(ROW_TEMPLATE_NAME);
    // The template stays a child of the content but must not be seen as a row.
    rowTemplate.setActive(false);
    // Zero means not read yet. The size comes from the template, whose mark is never shrunk,
    // unlike those of the rows.
    if (markFontSize == 0.0f)
        markFontSize = rowTemplate.require(ROW_DONE).requireComponent<engine::Text>().fontSize();
    const AchievementInfoPackage package = achievementManager->getAchievementInfoPackage();
    // Rows are kept between openings: the list only grows when quests are added, never shrinks.
    std::size_t rowCount = contentObject.childCount() - 1;
    // The template was subtracted from the child count: four children are three rows, so five
    // quests add Row3 and Row4.
    while (rowCount < package.allAchievementList.size()) {
        engine::SceneObject& row = scene().instantiate(rowTemplate, &contentObject);
        // The loop below finds rows by this name, so the numbering must run on from zero without
        // gaps.
        row.setName("Row" + std::to_string(rowCount));
        ++rowCount;
    }
    for (std::size_t i = 0; i < package.allAchievementList.size(); ++i) {
        const AbstractAchievement& achievement = *package.allAchievementList[i];
        engine::SceneObject& row = contentObject.require("Row" + std::to_string(i));
        // The copies come from a template that is switched off, so each row is switched on here.
        row.setActive(true);
        // Rows stack downwards from the top: at a height of 72, the row with index 2 sits at -144.
        row.setLocalPosition({0.0f, -ROW_HEIGHT * static_cast<float>(i), 0.0f});
        const AchievementTexts::Shown texts = AchievementTexts::shown(achievement, shownTextLanguage);
        row.require(ROW_NAME).requireComponent<engine::Text>().setText(texts.name);
        row.require(ROW_DESCRIPTION).requireComponent<engine::Text>().setText(texts.description);
        const bool done = package.unlockedAchievementIds.contains(achievement.id);
        auto& mark = row.require(ROW_DONE).requireComponent<engine::Text>();
        // A quest still to do tells how far its count is.
        const std::string count = done ? "" : progressText(achievement);
        // A finished quest gets doneMark, an open one its count, and an open one without a count
        // lockedMark.
        mark.setText(done ? doneMark : count.empty() ? lockedMark : count);
        // Fitting starts from the authored size, not the current one, so a reused row that was
        // shrunk for a long count can grow back.
        panels::shrinkToFit(mark, markFontSize);
        mark.setColour(done ? doneColour : lockedColour);
    }
    const engine::Vec2 size = content->sizeDelta();
    // The width is kept and the height covers the rows exactly: ten quests make 720.
    content->setSizeDelta({size.x, ROW_HEIGHT * static_cast<float>(package.allAchievementList.size())});
}

}  // namespace NewUI
