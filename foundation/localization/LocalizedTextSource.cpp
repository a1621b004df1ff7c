/*
 * Keeps a callback, not a pointer, so each Current() call asks for the source afresh.
 */
#include "foundation/localization/LocalizedTextSource.h"

#include <utility>

void LocalizedTextSource::Install(std::function<LocalizedTextSource*()> current) {
    current_ = std::move(current);
}

LocalizedTextSource* LocalizedTextSource::Current() {
    return current_ ? current_() : nullptr;
}
