/*
 * Collects engine log lines through a listener that lives as long as the capture.
 */
#include "tests/support/TestEngine.h"

namespace qvtest {

LogCapture::LogCapture() {
    id_ = engine::Log::AddListener([this](engine::LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // The listener holds `this`, so it must not outlive the object.
    engine::Log::RemoveListener(id_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    return Count(fragment) > 0;
}

size_t LogCapture::Count(std::string_view fragment) const {
    size_t n = 0;
    // Counts lines, not occurrences: a fragment twice in one line adds one.
    for (auto& l : lines_) n += l.text.find(fragment) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace qvtest
