/*
 * Leads a save from the clipboard, a dropped file or the list of earlier islands through one
 * question to being played. Each of these roads ends in offer(), which shows the island on the
 * board and, once confirmed, lets IslandSaves take it before playTakenIsland runs. Answers come
 * later through callbacks that hold this object, so it must stay alive and in place as long as the
 * boards can call them.
 */
#include "DemoGameCore/ui/saves/SaveTransferFlow.h"

#include "DemoGameCore/DemoIdleGame.h"
#include "DemoGameCore/logic/SaveTransferTexts.h"
#include "engine/platform/Platform.h"
#include "panels/EarlierIslandsBoard.h"
#include "panels/SaveTransferBoard.h"

SaveTransferFlow::SaveTransferFlow(DemoIdleGame& game, SaveTransferBoard& board, engine::Platform& platform,
                                   bool gameRunning, std::function<void()> playTakenIsland)
    : game(&game),
      board(&board),
      platform(&platform),
      gameRunning(gameRunning),
      playTakenIsland(std::move(playTakenIsland)) {
    board.onDrop = [this](const engine::Platform::Drop& drop) {
        // Inside the constructor the plain name means the parameter, which the lambda does not
        // capture; this-> reaches the member that lives on.
        offer(this->game->saves().offerDrop(drop), RestorePointKinds::IMPORT);
    };
    board.whenIdle = [this] {
        // The board may call this often; without a notice from the platform nothing is shown.
        // Confirming the question runs exportSave(), whose message then follows.
        if (!this->platform->takeStorageMayBeClearedNotice()) return;
        this->game->frontend().log("SaveTransferFlow",
                                   "the browser may clear the save: told, with Export offered");
        const Language lang = language();
        this->board->showQuestion(
            SaveTransferTexts::exportTitle(lang), SaveTransferTexts::storageNotice(lang),
            SaveTransferTexts::exportLabel(lang), SaveTransferTexts::okLabel(lang), [this] { exportSave(); });
    };
}

Language SaveTransferFlow::language() const {
    return game->idleGameplayExport().language.value_or(Language::EN);
}

void SaveTransferFlow::exportSave() {
    const IslandSaves::Message message = game->saves().exportSave(gameRunning);
    board->showMessage(message.title, message.text, SaveTransferTexts::okLabel(language()));
}

void SaveTransferFlow::importSave() {
    const Language lang = language();
    // The platform is tested first, so no chooser is tried outside the browser. If the chooser
    // does not open, the clipboard is used after all.
    if (engine::Platform::runsInBrowser() && platform->chooseFileToOpen()) {
        board->showMessage(SaveTransferTexts::importTitle(lang), SaveTransferTexts::chooseOrPaste(lang),
                           SaveTransferTexts::cancelLabel(lang));
        return;
    }
    offer(game->saves().offerClipboard(), RestorePointKinds::IMPORT);
}

void SaveTransferFlow::offer(const IslandSaves::Offered& offered, const std::string& kind) {
    const Language lang = language();
    // Without an offer there is nothing to confirm, and the message tells why.
    if (!offered.offer) {
        board->showMessage(offered.message.title, offered.message.text, SaveTransferTexts::okLabel(lang));
        return;
    }
    const std::string confirm = kind == RestorePointKinds::RESTORE
                                    ? SaveTransferTexts::restoreLabel(lang)
                                    : SaveTransferTexts::importConfirmLabel(lang);
    // The offer is copied into the callback because the reference may be gone by the time the
    // player answers. The language is kept too, so a failure is told in the language of the
    // question.
    board->showQuestion(offered.message.title, offered.message.text, confirm,
                        SaveTransferTexts::cancelLabel(lang), [this, taken = *offered.offer, kind, lang] {
                            // A failed take ends with a message, and playTakenIsland is not
                            // called.
                            if (!game->saves().take(taken, kind, gameRunning)) {
                                board->showMessage(kind == RestorePointKinds::RESTORE
                                                       ? SaveTransferTexts::earlierIslandsTitle(lang)
                                                       : SaveTransferTexts::importTitle(lang),
                                                   SaveTransferTexts::replaceFailed(lang),
                                                   SaveTransferTexts::okLabel(lang));
                                return;
                            }
                            playTakenIsland();
                        });
}

void SaveTransferFlow::showEarlierIslands(EarlierIslandsBoard& list) {
    const Language lang = language();
    std::vector<EarlierIslandsBoard::Row> rows;
    for (IslandSaves::EarlierIsland& island : game->saves().earlierIslands()) {
        EarlierIslandsBoard::Row row;
        row.line = island.line;
        // An island that cannot be offered keeps its line but gets no restore callback.
        if (island.offered) {
            // The list closes before the question is shown. It is captured by reference and so
            // must outlive its rows.
            row.restore = [this, &list, offered = *island.offered] {
                list.close();
                offer(offered, RestorePointKinds::RESTORE);
            };
        }
        rows.push_back(std::move(row));
    }
    list.show({SaveTransferTexts::earlierIslandsTitle(lang), SaveTransferTexts::noEarlierIslands(lang),
               SaveTransferTexts::restoreLabel(lang), SaveTransferTexts::backLabel(lang)},
              std::move(rows));
}
