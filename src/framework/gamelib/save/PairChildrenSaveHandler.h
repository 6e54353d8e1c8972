#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "gamelib/portable/CollectionFeatureExtension.h"
#include "gamelib/save/AbstractSaveHandler.h"
#include "gamelib/save/IRootSaveExtension.h"
#include "gamelib/save/ISubGameplaySaveHandler.h"
#include "gamelib/save/ISubSystemSettingSaveHandler.h"
#include "gamelib/save/SaveReadReport.h"
#include "gamelib/save/UnknownMembers.h"

// The save handler of a game whose root record is a pair of a gameplay part and a
// system-setting part. A game derives from it and supplies only its starter records.
template <class Root, class System, class Gameplay>
class PairChildrenSaveHandler : public AbstractSaveHandler<Root> {
public:
    using Extension = IRootSaveExtension<Root, System, Gameplay>;

    PairChildrenSaveHandler(IFrontend& frontend, const Extension& factory, ISaveTool<Root>& saveTool)
        : AbstractSaveHandler<Root>(frontend, saveTool), rootSaveExtension(&factory) {}

    // Reads the save once and prepares the starter records.
    void lazyInitOnGameCreate() override {
        AbstractSaveHandler<Root>::lazyInitOnGameCreate();
        fileRootSaveDataCache.reset();
        if (this->saveTool->hasRootSave()) fileRootSaveDataCache = this->saveTool->readRootSaveData();
        readReport = this->saveTool->lastReadReport();

        std::vector<Root> starters = this->genereateStarterRootSaveData();
        if (starters.empty()) throw std::logic_error("genereateStarterRootSaveData gave no record");
        starterRootSaveDataAsSystemSaveDataCache = rootSaveExtension->getSystemSave(starters.front());
        starterRootSaveDataAsGameplaySaveDataCache.clear();
        for (std::size_t i = 1; i < starters.size(); ++i) {
            starterRootSaveDataAsGameplaySaveDataCache.push_back(
                rootSaveExtension->getGameplaySave(starters[i]));
        }
        _hasContinuedGameplaySave = fileRootSaveDataCache.has_value() &&
                                    rootSaveExtension->getGameplaySave(*fileRootSaveDataCache).has_value();
    }

    using AbstractSaveHandler<Root>::registerSubHandler;
    void registerSubHandler(ISaveSubHandler& objecz) override {
        const std::string className = CollectionFeatureExtension::getClass(objecz).getSimpleName();
        if (auto* gameplay = dynamic_cast<ISubGameplaySaveHandler<Gameplay>*>(&objecz)) {
            subGameplaySaveHandlers.push_back(gameplay);
            this->log(className + " register as ISubGameplaySaveHandler");
        }
        if (auto* system = dynamic_cast<ISubSystemSettingSaveHandler<System>*>(&objecz)) {
            subSystemSettingSaveHandlers.push_back(system);
            this->log(className + " register as ISubSystemSettingSaveHandler");
        }
    }

    // Applies the save's system settings, or the starter ones when there is no save or its system
    // part is empty or unusable (the game cannot be set up without them); then checkSavedGameOnce.
    void systemSettingLoadOrStarter() override {
        // Decided by what was read at start-up, not by whether a file exists now: the file may
        // have been set aside as damaged, or appeared since, and the two must not disagree.
        const std::optional<System>* systemSave = &starterRootSaveDataAsSystemSaveDataCache;
        if (fileRootSaveDataCache) {
            const std::optional<System>& fileSystemSave =
                rootSaveExtension->getSystemSave(*fileRootSaveDataCache);
            if (fileSystemSave) {
                systemSave = &fileSystemSave;
            } else {
                this->log("the save holds no usable system settings; the starter settings are used");
            }
        }
        appliedSystemUnknown = *systemSave ? unknownOf(**systemSave) : UnknownMembers();
        if (*systemSave) {
            for (ISubSystemSettingSaveHandler<System>* handler : subSystemSettingSaveHandlers) {
                handler->applySystemSetting(**systemSave);
            }
        }
        this->log("systemSettingLoadOrStarter call");
        checkSavedGameOnce();
    }

    // With the game set up (its system settings applied), checks the saved game once: each
    // gameplay handler leaves out or corrects what it cannot use, and when anything was, the file
    // is copied aside before any save replaces it. systemSettingLoadOrStarter calls it; a caller
    // that applies system settings of its own calls it after them.
    void checkSavedGameOnce() {
        if (savedGameChecked) return;
        savedGameChecked = true;
        repairFileGameplaySave();
    }

    void gameplayLoadOrStarter(int32_t starterIndex) override {
        gameSaveDirty = true;
        const std::optional<Gameplay>* gameplaySave = &noGameplaySave;
        if (starterIndex < 0) {
            if (fileRootSaveDataCache)
                gameplaySave = &rootSaveExtension->getGameplaySave(*fileRootSaveDataCache);
        } else {
            if (static_cast<std::size_t>(starterIndex) >= starterRootSaveDataAsGameplaySaveDataCache.size()) {
                throw std::out_of_range("gameplayLoadOrStarter: no starter game " +
                                        std::to_string(starterIndex));
            }
            gameplaySave =
                &starterRootSaveDataAsGameplaySaveDataCache[static_cast<std::size_t>(starterIndex)];
        }
        appliedGameplayUnknown = *gameplaySave ? unknownOf(**gameplaySave) : UnknownMembers();
        if (*gameplaySave) {
            for (ISubGameplaySaveHandler<Gameplay>* handler : subGameplaySaveHandlers) {
                handler->applyGameplaySaveData(**gameplaySave);
            }
        }
        this->log("starterIndex = " + std::to_string(starterIndex));
    }

    bool hasContinuedGameplaySave() const override { return _hasContinuedGameplaySave; }

    // A game from elsewhere (an import, a restore point) held to the rules a saved game is held to
    // at start-up: each gameplay handler leaves out or corrects what it cannot use, one line each.
    void repairGameplay(Gameplay& gameplay, std::vector<std::string>& repairs) {
        for (ISubGameplaySaveHandler<Gameplay>* handler : subGameplaySaveHandlers)
            handler->repairGameplaySaveData(gameplay, repairs);
    }

    // Writes `gameplay` in place of the saved game, with the current system settings; the next
    // Continue applies it. Until a game is started or continued again, saves keep it as it is (a
    // game still running is not written over it). False when nothing was written.
    bool replaceSavedGame(Gameplay gameplay) {
        this->log("replaceSavedGame called");
        Root root = rootSaveExtension->newRootSave(std::move(gameplay), currentSystemSettings());
        if (!this->saveTool->writeRootSaveData(root)) return false;
        gameSaveDirty = false;
        appliedGameplayUnknown.clear();
        onRootSaveWritten(std::move(root));
        return true;
    }

    // What reading the save at start-up ran into.
    const SaveReadReport& saveReadReport() const { return readReport; }
    bool isSaveRestoredFromBackup() const { return readReport.restoredFromBackup; }
    bool hasDamagedSaveFile() const { return readReport.damagedFileFound; }

protected:
    void repairFileGameplaySave() {
        if (!fileRootSaveDataCache) return;
        std::vector<std::string>& repairs = readReport.repairs;
        const std::size_t fromReading = repairs.size();
        const std::optional<Gameplay>& gameplaySave =
            rootSaveExtension->getGameplaySave(*fileRootSaveDataCache);
        if (gameplaySave) {
            Gameplay repaired = *gameplaySave;
            for (ISubGameplaySaveHandler<Gameplay>* handler : subGameplaySaveHandlers)
                handler->repairGameplaySaveData(repaired, repairs);
            if (repairs.size() > fromReading) {
                fileRootSaveDataCache = rootSaveExtension->newRootSave(
                    std::move(repaired), rootSaveExtension->getSystemSave(*fileRootSaveDataCache));
            }
        }
        if (repairs.empty()) return;
        this->log(std::to_string(repairs.size()) + " entries of the save could not be used as written");
        readReport.repairedCopy = this->saveTool->keepCopyOfSave(SaveCopyKind::Repaired);
    }

    // Continue goes on with the game last written in this run, not with the one found at
    // start-up: a game left for the menu is continued as it was saved.
    void onRootSaveWritten(Root written) override {
        _hasContinuedGameplaySave = rootSaveExtension->getGameplaySave(written).has_value();
        fileRootSaveDataCache = std::move(written);
    }

    Root currentSituationToRootSaveData() override {
        this->log(std::string("currentSituationToRootSaveData by gameSaveDirty = ") +
                  (gameSaveDirty ? "True" : "False"));
        std::optional<Gameplay> gameplaySave;
        if (gameSaveDirty) {
            gameplaySave = rootSaveExtension->newGameplaySave();
            for (ISubGameplaySaveHandler<Gameplay>* handler : subGameplaySaveHandlers) {
                handler->currentSituationToGameplaySaveData(*gameplaySave);
            }
            setUnknown(*gameplaySave, appliedGameplayUnknown);
        } else if (_hasContinuedGameplaySave) {
            gameplaySave = rootSaveExtension->getGameplaySave(*fileRootSaveDataCache);
        }
        System systemSave = currentSystemSettings();
        this->log("systemSettingSave = " + systemSave.ToString());
        return rootSaveExtension->newRootSave(std::move(gameplaySave), std::move(systemSave));
    }

    System currentSystemSettings() {
        System systemSave = rootSaveExtension->newSystemSave();
        for (ISubSystemSettingSaveHandler<System>* handler : subSystemSettingSaveHandlers) {
            handler->currentSituationToSystemSetting(systemSave);
        }
        setUnknown(systemSave, appliedSystemUnknown);
        return systemSave;
    }

private:
    static inline const std::optional<Gameplay> noGameplaySave;

    // A newer version's members of the applied records go into the records of every later save, so
    // that the game or the settings it saved are written back whole. Records without such members
    // (another game's own types) carry none.
    template <class Record>
    static UnknownMembers unknownOf(const Record& record) {
        if constexpr (requires { record.unknownMembers; }) {
            return record.unknownMembers;
        } else {
            return {};
        }
    }
    // A sub handler may write members of the game's own (GameFields.h): those stand where the applied
    // record had them, or after the applied ones when new.
    template <class Record>
    static void setUnknown(Record& record, const UnknownMembers& members) {
        if constexpr (requires { record.unknownMembers; }) {
            UnknownMembers merged = members;
            for (const auto& [name, value] : record.unknownMembers) {
                bool replaced = false;
                for (auto& [key, kept] : merged) {
                    if (key == name) {
                        kept = value;
                        replaced = true;
                        break;
                    }
                }
                if (!replaced) merged.emplace_back(name, value);
            }
            record.unknownMembers = std::move(merged);
        }
    }

    UnknownMembers appliedGameplayUnknown;
    UnknownMembers appliedSystemUnknown;

    bool gameSaveDirty = false;
    bool savedGameChecked = false;
    std::optional<System> starterRootSaveDataAsSystemSaveDataCache;
    std::vector<std::optional<Gameplay>> starterRootSaveDataAsGameplaySaveDataCache;
    std::optional<Root> fileRootSaveDataCache;
    bool _hasContinuedGameplaySave = false;
    SaveReadReport readReport;
    std::vector<ISubGameplaySaveHandler<Gameplay>*> subGameplaySaveHandlers;
    std::vector<ISubSystemSettingSaveHandler<System>*> subSystemSettingSaveHandlers;
    const Extension* const rootSaveExtension;
};
