/*
 * Keeps the captions as one constant table per language, filled in the field order of BoardTexts,
 * and hands out a reference to one; a language other than EN gets the Chinese table.
 */
#include "NewUI/board/BoardTexts.h"

namespace NewUI {
namespace {

constexpr BoardTexts ENGLISH{
    "Top level",  "Level",          "Efficiency",
    "Cut yield",  "Forests around", "Factories around",
    "Water left", "Reclamation",    "Changes with the constructions around it",
};

constexpr BoardTexts CHINESE{
    "已满级",   "等级",     "工作效率",   "砍伐产出",       "周围森林",
    "周围工厂", "剩余水量", "土壤化进度", "受周围建筑影响",
};

}  // namespace

const BoardTexts& BoardTexts::of(Language language) {
    return language == Language::EN ? ENGLISH : CHINESE;
}

}  // namespace NewUI
