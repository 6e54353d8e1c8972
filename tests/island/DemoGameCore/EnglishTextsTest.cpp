// An English game speaks English: every text table the island can show in an English run, and every
// text of its scenes at every stop of the panel tour, holds no Chinese but the language's own name
// "中文" and the title "绿岛".
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "DemoGameCore/PanelTour.h"
#include "DemoGameCore/logic/AchievementTexts.h"
#include "DemoGameCore/logic/DemoBuiltinConstructionsLoader.h"
#include "DemoGameCore/logic/DemoGameDictionary.h"
#include "DemoGameCore/logic/GovernmentProficiencyComponent.h"
#include "DemoGameCore/logic/Identifiers.h"
#include "DemoGameCore/logic/OrganizationProficiencyComponent.h"
#include "DemoGameCore/logic/PlayNoticeTexts.h"
#include "DemoGameCore/logic/RateText.h"
#include "DemoGameCore/logic/ResourceWords.h"
#include "DemoGameCore/logic/SaveNoticeTexts.h"
#include "DemoGameCore/logic/VerdaloAchievementLoader.h"
#include "DemoGameCore/ui/offline/OfflineTexts.h"
#include "NewUI/board/BoardTexts.h"
#include "NewUI/board/DisabledReason.h"
#include "gamelib/construction/AbstractConstructionPrototype.h"
#include "gamelib/construction/BaseConstruction.h"
#include "gamelib/description/DescriptionPackage.h"
#include "gamelib/portable/RandomSource.h"
#include "offline/OfflineCatchUp.h"
#include "panels/SettingsTexts.h"
#include "panels/SystemMenuController.h"
#include "support/ShownTexts.h"

namespace {

using Kind = ConstructionPrototypeId;

// Gathers the texts that the game's tables and text functions return for English and fails on any
// Chinese character showntexts::cjkOutside reports. The table test calls the functions directly
// with made-up values, so it reaches texts that a short play would hardly bring up, while the
// scene test goes through the panel tour and reads the texts of the live scene. A small test
// between them checks the character search itself, on which both rely. KINDS lists the ids whose
// names and details are asked of the dictionary.
const std::vector<std::string> KINDS = {Kind::DIRT,         Kind::DESERT,      Kind::RUBBISH,
                                        Kind::LAKE,         Kind::SMALL_TREE,  Kind::SMALL_FACTORY,
                                        Kind::MID_FACTORY,  Kind::BIG_FACTORY, Kind::GOVERNMENT,
                                        Kind::ORGANIZATION, "ENUM_CSTR@CASTLE"};

// Collects the texts of one table under its name, for one message per stray character.
class TextWalk {
public:
    void add(const std::string& where, const std::string& text) { texts.emplace_back(where, text); }
    // Adds the index to the name, so that a failure points to the entry, such as "menu[3]".
    void add(const std::string& where, const std::vector<std::string>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) add(where + "[" + std::to_string(i) + "]", list[i]);
    }
    // An absent text is left out and does not count towards the number of texts expected below.
    void add(const std::string& where, const std::optional<std::string>& text) {
        if (text) add(where, *text);
    }
    // The lower limit on the count catches a walk whose tables came back empty, which would
    // otherwise pass with nothing to check. A failure shows the stray characters, the table's name
    // and the whole text.
    void expectEnglish() const {
        EXPECT_GT(texts.size(), 200u) << "the walk missed its tables";
        for (const auto& [where, text] : texts)
            EXPECT_EQ(showntexts::cjkOutside(text), "") << where << ": " << text;
    }

private:
    // A list of pairs and not a map, because names repeat: "failed" is added three times, and a
    // map would keep just one of those texts.
    std::vector<std::pair<std::string, std::string>> texts;
};

TEST(EnglishTexts, EveryTableTheIslandShowsInAnEnglishRunIsEnglish) {
    constexpr Language EN = Language::EN;
    TextWalk walk;
    DemoGameDictionary dictionary;
    for (const std::string& kind : KINDS) {
        walk.add("name " + kind, dictionary.constructionPrototypeIdToShowName(EN, kind));
        walk.add("detail " + kind, dictionary.constructionPrototypeIdToDetailDescroptionConstPart(EN, kind));
    }
    walk.add("menu", dictionary.getMemuScreenTexts(EN));
    walk.add("play", dictionary.getPlayScreenTexts(EN));
    walk.add("achievements", dictionary.getAchievementTexts(EN));
    walk.add("stages", dictionary.getStageSelectMaskBoardTexts(EN));
    for (const auto& [language, name] : dictionary.getLanguageShowNameMap()) walk.add("language name", name);

    for (const auto& [id, texts] : AchievementTexts::table(EN)) walk.add("achievement " + id, texts);
    VerdaloAchievementLoader achievements;
    for (const auto& [id, achievement] : achievements.getProviderMap(EN)) {
        walk.add(id + " name", achievement->name);
        walk.add(id + " description", achievement->description);
        walk.add(id + " story", achievement->congratulationText);
    }

    // A fixed seed, so the constructions are built from the same random numbers on every run.
    RandomSource random(3);
    DemoBuiltinConstructionsLoader constructions(random);
    for (const auto& [id, prototype] : constructions.getProviderMap(EN)) {
        // A construction of the kind carries its kind's texts.
        const std::shared_ptr<BaseConstruction> instance = prototype->getInstance(GridPosition(0, 0));
        // A plain pointer into the instance, valid as long as the shared pointer above holds it,
        // which is to the end of this loop pass.
        const DescriptionPackage* d = instance->descriptionPackage.get();
        // Not a failure: a construction without a description package has no texts to check here.
        if (d == nullptr) continue;
        // The fields are listed by address, so the optional texts are not copied, and those a kind
        // leaves unset are dropped by the optional overload of add.
        for (const OptionalText* field :
             {&d->buttonDescroption, &d->outputCostDescriptionStart, &d->outputGainDescriptionStart,
              &d->upgradeCostDescriptionStart, &d->upgradeMaxLevelNoTransferDescription,
              &d->transformButtonDescroption, &d->transformCostDescriptionStart,
              &d->upgradeMaxLevelHasTransferDescription, &d->destroyButtonDescroption,
              &d->destroyGainDescriptionStart, &d->destroyCostDescriptionStart})
            walk.add("package " + id, *field);
        // A kind may have no provider, so it is tested before the calls. Two calls with different
        // levels and flags ask for both an ordinary level text and the top level's.
        if (d->levelDescroptionProvider) {
            walk.add("level " + id, d->levelDescroptionProvider(3, 2, false));
            walk.add("top level " + id, d->levelDescroptionProvider(5, 5, true));
        }
        if (d->proficiencyDescroptionProvider)
            walk.add("proficiency " + id, d->proficiencyDescroptionProvider(40, false));
    }

    // The close notice is passed once with positions behind it and once bare, so the translation
    // must cope with both forms of the data.
    for (const std::string& data :
         {std::string(GovernmentProficiencyComponent::REWARD_TEXT),
          std::string(GovernmentProficiencyComponent::PUNISH_TEXT),
          std::string(OrganizationProficiencyComponent::CLOSE_TEXT) + "(3,4), (5,6)",
          std::string(OrganizationProficiencyComponent::CLOSE_TEXT)})
        walk.add("notice", PlayNoticeTexts::notification(data, EN));
    walk.add("saved", PlayNoticeTexts::saveDone(EN, true));
    walk.add("saved", PlayNoticeTexts::saveDone(EN, false));
    walk.add("failed", SystemMenuController::autoSaveFailedText(EN));
    walk.add("failed", SystemMenuController::saveFailedText(EN));
    walk.add("failed", SystemMenuController::exitSaveFailedText(EN));

    const panels::SettingsTexts& settings = panels::SettingsTexts::of(EN);
    for (std::string_view text :
         {settings.title, settings.music, settings.effects, settings.language, settings.languageHint,
          settings.invertX, settings.invertY, settings.numbers, settings.fullNumbers, settings.shortNumbers,
          settings.fullscreen, settings.offlineProgress, settings.questTexts, settings.questTextsGameLanguage,
          settings.questTextsOriginal, settings.on, settings.off, settings.back, settings.damagedNotice})
        walk.add("settings", std::string(text));

    // Fills many fields at once so that the notice has as much to say as possible. File names here
    // are plain Latin letters, so a stray character can only come from the notice's own words.
    SaveReadReport report;
    report.damagedFileFound = true;
    report.restoredFromBackup = true;
    report.keptDamagedFiles = {"save.json.unreadable-X"};
    report.unopenableFile = "save.json";
    report.repairs = {"one"};
    report.repairedCopy = "save.json.repaired-Y";
    walk.add("start-up", SaveNoticeTexts::startupNotice(EN, report));
    // The same report is used again with two fields changed. The rest stays as set above, so this
    // second notice covers a missing save that was not restored.
    report.restoredFromBackup = false;
    report.saveWasMissing = true;
    walk.add("start-up", SaveNoticeTexts::startupNotice(EN, report));
    for (const std::string& text : {SaveNoticeTexts::newGameQuestion(EN), SaveNoticeTexts::okLabel(EN),
                                    SaveNoticeTexts::startLabel(EN), SaveNoticeTexts::cancelLabel(EN)})
        walk.add("menu board", text);

    // An absence of 86400 seconds, a full day, with the cap reached. The resource changes take in
    // a gain, a loss and zero, so that wording which depends on the sign is covered.
    AwayReport away;
    away.seconds = 86400;
    away.capped = true;
    away.resourceChanges = {{ResourceType::COIN, 5}, {ResourceType::WOOD, -5}, {ResourceType::CARBON, 0}};
    away.actors = ActorTally{1, 1000, 2, 35000, 3};
    away.unlockedAchievements = {VerdaloAchievementId::SMALL_FACTORY_1};
    away.unlockedAchievementNames = {"Industry Begins"};
    // The numbers are picked for their units: 3725 seconds are 1 hour, 2 minutes and 5 seconds,
    // 3600 are exactly one hour, and 90 lie between one and two minutes.
    for (const std::string& text :
         {offlinetexts::duration(EN, 3725), offlinetexts::catchingUp(EN, 86400), offlinetexts::awayTitle(EN),
          offlinetexts::awayBody(EN, away, NumberNotation::FULL), offlinetexts::ok(EN),
          offlinetexts::statisticsButton(EN), offlinetexts::statisticsTitle(EN), offlinetexts::close(EN),
          offlinetexts::secondsAgo(EN, 3600), offlinetexts::secondsAgo(EN, 90), offlinetexts::now(EN),
          offlinetexts::changePerSecondTitle(EN, "Coins", "1.5"), offlinetexts::kindsHeading(EN, 10),
          offlinetexts::producesNothing(EN), offlinetexts::actorsLine(EN, away.actors, NumberNotation::FULL),
          offlinetexts::perSecondUnit(EN)})
        walk.add("offline", text);
    for (const std::string& resource : ResourceType::VALUES_FOR_SHOW_ORDER) {
        walk.add("resource", offlinetexts::resourceName(EN, resource));
        walk.add("resource word", resourceWord(resource, EN));
    }

    const NewUI::BoardTexts& board = NewUI::BoardTexts::of(EN);
    for (std::string_view text :
         {board.maxLevelNotice, board.level, board.proficiency, board.cutYield, board.forestsAround,
          board.factoriesAround, board.waterLeft, board.reclamation, board.noActions})
        walk.add("board", std::string(text));
    using ReasonKind = NewUI::DisabledReason::Kind;
    // A reason is built for each kind listed, with the resource and the missing amount filled in
    // regardless, so a kind whose text needs them finds them set.
    for (ReasonKind kind : {ReasonKind::WAITING, ReasonKind::TOP_LEVEL, ReasonKind::NEEDS_EFFICIENCY,
                            ReasonKind::NOT_GROWN, ReasonKind::NEEDS_RESOURCE}) {
        NewUI::DisabledReason reason;
        reason.kind = kind;
        reason.resourceId = ResourceType::COIN;
        reason.missing = 12;
        walk.add("reason", NewUI::reasonText(reason, EN, NumberNotation::FULL));
    }
    walk.add("upgrade hint", NewUI::upgradeHintText(50, EN));
    // One rate is positive and in full notation, the next negative and in short notation with a
    // different second argument.
    walk.add("rate", rateText(35, 1, EN, NumberNotation::FULL));
    walk.add("rate", rateText(-35, 5, EN, NumberNotation::SHORT));
    // Must stay last: it checks the texts collected up to this point, and one added later would go
    // unchecked.
    walk.expectEnglish();
}

// The walk itself: it finds what it is there to find.
TEST(EnglishTexts, TheCheckFindsChineseButLetsTheLanguageNameAndTheTitleBe) {
    EXPECT_EQ(showntexts::cjkOutside("Quest: 实业开端"), "实业开端");
    // Full-width brackets count as Chinese too, though they are punctuation: they are easily left
    // behind when a text is translated.
    EXPECT_EQ(showntexts::cjkOutside("Coins（1）"), "（）");
    EXPECT_EQ(showntexts::cjkOutside("中文 (original)"), "");
    EXPECT_EQ(showntexts::cjkOutside("[     绿岛     ]"), "");
    // Curly quotes, the long dash and the multiplication sign lie outside ASCII but belong in
    // English texts, so they must not be reported.
    EXPECT_EQ(showntexts::cjkOutside("“Guardian of the Earth” — 9/s ×2"), "");
}

// Every text of the scenes at every stop of the tour, shown there or not.
class EnglishScenes : public PanelTour, public ::testing::WithParamInterface<NumberNotation> {};

// Runs once per number notation, because the way numbers are written can bring words of its own.
// The callback is called at the stops of the tour and reads the scene as it is at that moment, so
// the stop's name in the message tells where to look.
TEST_P(EnglishScenes, EveryStopOfTheTourShowsOnlyEnglish) {
    startIn(Language::EN, GetParam());
    int stops = 0;
    tour([&](const std::string& stop) {
        ++stops;
        for (const auto& [path, text] : showntexts::allTexts(app->scene()))
            EXPECT_EQ(showntexts::cjkOutside(text), "") << stop << ": " << path << ": " << text;
    });
    // Without this a tour that ended early, or never called back, would pass unnoticed.
    EXPECT_GT(stops, 60);
}

INSTANTIATE_TEST_SUITE_P(Numbers, EnglishScenes,
                         ::testing::Values(NumberNotation::FULL, NumberNotation::SHORT),
                         [](const auto& info) {
                             // Gives the two runs readable names in the test list in place of bare
                             // index numbers.
                             return info.param == NumberNotation::SHORT ? "Short" : "Full";
                         });

}  // namespace
