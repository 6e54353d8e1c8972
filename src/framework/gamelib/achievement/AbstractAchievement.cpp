/*
 * Supplies the default copy, which throws a logic_error at run time instead of forcing each
 * subclass to write one.
 */
#include "gamelib/achievement/AbstractAchievement.h"

#include <stdexcept>

#include "gamelib/portable/CollectionFeatureExtension.h"

std::unique_ptr<AbstractAchievement> AbstractAchievement::copy() const {
    throw std::logic_error(CollectionFeatureExtension::getClass(*this).getSimpleName() +
                           " does not copy itself, so its game cannot be forecast");
}
