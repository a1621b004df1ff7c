#include "engine/json/FieldIO.h"

#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"

namespace engine {

std::string FieldIO::Path() const {
    std::string out;
    for (const Segment& s : path_) {
        if (s.isIndex) {
            out += '[';
            out += std::to_string(s.index);
            out += ']';
        } else {
            if (!out.empty()) out += '.';
            out += s.key;
        }
    }
    return out;
}

bool FieldIO::Mismatch(const JsonValue& got, std::string_view expected) {
    if (!hasMismatch_) {
        hasMismatch_ = true;
        mismatchPath_ = Path();
        mismatchWhat_ = "expected " + std::string(expected) + ", got " +
                        std::string(JsonValue::TypeName(got.GetType()));
    }
    return false;
}

void FieldIO::Warn(std::string_view message) const {
    Log::Warning("JSON field '" + Path() + "': " + std::string(message));
}

void FieldIO::ReportFailedValue() {
    if (hasMismatch_) {
        Log::Warning("JSON field '" + mismatchPath_ + "': " + mismatchWhat_ + "; default kept");
    } else {
        Log::Warning("JSON field '" + Path() + "': unreadable value; default kept");
    }
    hasMismatch_ = false;
}

std::string FieldIO::TakeMismatch() {
    std::string m;
    if (!hasMismatch_) {
        m = "unreadable value";
    } else if (mismatchPath_.empty()) {
        m = mismatchWhat_;
    } else {
        m = "'" + mismatchPath_ + "': " + mismatchWhat_;
    }
    hasMismatch_ = false;
    return m;
}

}  // namespace engine
