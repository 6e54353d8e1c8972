#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamelib/context/IFrontend.h"
#include "gamelib/portable/CollectionFeatureExtension.h"
#include "gamelib/save/GameplaySaveData.h"
#include "gamelib/save/IRootSaveExtension.h"
#include "gamelib/save/ISaveTool.h"
#include "gamelib/save/SystemSettingSaveData.h"
#include "gamelib/save/file/SaveFile.h"
#include "gamelib/save/file/SaveRecordJson.h"

// Keeps a game's root record as "save.json" in the folder its owner gives it. Any root record
// made of the framework's gameplay and system-setting parts fits; the extension takes it apart
// and builds it again.
template <class Root>
class FileSaveTool : public ISaveTool<Root> {
public:
    using Extension = IRootSaveExtension<Root, SystemSettingSaveData, GameplaySaveData>;
    static constexpr const char* fileName = SaveFile::fileName;

    FileSaveTool(IFrontend& frontend, std::string persistentDataFolder, const Extension& rootSaveExtension,
                 SaveFile::UtcClock clock = SaveFile::systemClock(),
                 SaveFile::ReadOpener opener = SaveFile::systemOpener(),
                 SaveFile::TemporaryNamer namer = SaveFile::writersOwnNames())
        : extension(&rootSaveExtension),
          file(frontend, std::move(persistentDataFolder), std::move(clock),
               CollectionFeatureExtension::getClass(*this).getSimpleName(), std::move(opener),
               std::move(namer)) {}

    void lazyInitOnGameCreate() override { file.logSavePath(); }
    bool hasRootSave() override { return file.exists(); }

    bool writeRootSaveData(const Root& rootSaveData) override {
        std::string text;
        try {
            text = SaveRecordJson::toJsonText(PairRootSaveParts{extension->getGameplaySave(rootSaveData),
                                                                extension->getSystemSave(rootSaveData),
                                                                rootUnknownMembers});
        } catch (const std::exception& e) {
            file.logError(std::string("save not written, the record cannot be encoded: ") + e.what());
            return false;
        }
        return file.writeText(text);
    }

    std::optional<Root> readRootSaveData() override {
        std::optional<PairRootSaveParts> parts = file.readParts();
        if (!parts) return std::nullopt;
        rootUnknownMembers = std::move(parts->unknownMembers);
        return extension->newRootSave(std::move(parts->gameplaySave),
                                      std::move(parts->systemSettingSaveData));
    }

    SaveReadReport lastReadReport() const override { return file.report(); }
    std::optional<std::string> keepCopyOfSave(SaveCopyKind kind) override {
        return file.keepCopy(kind == SaveCopyKind::Repaired ? SaveFile::repairedSuffix
                                                            : SaveFile::replacedSuffix);
    }

    std::string savePath() const { return file.savePath(); }
    // The file itself, for the files kept beside it.
    SaveFile& saveFile() { return file; }
    const SaveFile& saveFile() const { return file; }
    // The languages a save read here may hold: the game's (GameLanguages::languages()); Chinese and
    // English unless set. Set before the save is read.
    void setLanguages(std::vector<Language> spoken) { file.setLanguages(std::move(spoken)); }

private:
    const Extension* extension;
    SaveFile file;
    // A newer version's members of the root read at start-up, written back by every save.
    UnknownMembers rootUnknownMembers;
};
