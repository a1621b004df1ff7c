/*
 * Keeps one factory for the whole process and builds a fresh writer from it on request, giving
 * null while none is installed.
 */
#include "foundation/SpreadsheetWriter.h"

namespace {

SpreadsheetWriter::Factory& Installed() {
    static SpreadsheetWriter::Factory factory;
    return factory;
}

}  // namespace

void SpreadsheetWriter::Install(Factory factory) {
    Installed() = std::move(factory);
}

bool SpreadsheetWriter::IsInstalled() {
    return static_cast<bool>(Installed());
}

std::unique_ptr<SpreadsheetWriter> SpreadsheetWriter::Make() {
    return Installed() ? Installed()() : nullptr;
}
