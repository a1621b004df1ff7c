/*
 * Turns trouble met while reading JSON fields into text that names the field, either gathered in a
 * FieldErrors or logged. A codec's failure takes two steps: Mismatch notes it where the value was
 * found, then ReportFailedValue, or TakeMismatch at the top level, delivers it. Fault reports at
 * once. When the list is full, further errors are counted but not stored.
 */
#include "engine/json/FieldIO.h"

#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"

namespace engine {

bool FieldErrors::Has(FieldError::Kind kind) const {
    for (const FieldError& e : kept)
        if (e.kind == kind) return true;
    return false;
}

void FieldErrors::Add(FieldError e) {
    // Counts before testing for room, so the total can pass what is kept: 40 errors leave 32 in
    // the list, and Join ends with "and 8 more".
    ++count;
    if (!Full()) kept.push_back(std::move(e));
}

namespace {

// Keys come from the document, so a line stays short whatever it holds.
void AppendCut(std::string& out, std::string_view s) {
    constexpr size_t kMax = 120;
    if (s.size() <= kMax) {
        out += s;
    } else {
        out += s.substr(0, kMax);
        out += "...";
    }
}

std::string Join(const FieldErrors& errors, const FieldError::Kind* only) {
    std::string out;
    for (const FieldError& e : errors.kept) {
        if (only && e.kind != *only) continue;
        if (!out.empty()) out += "; ";
        if (!e.path.empty()) {
            AppendCut(out, e.path);
            out += ": ";
        }
        AppendCut(out, e.what);
    }
    // A text for one kind omits this tail, since the kinds of the dropped errors are unknown.
    if (!only && errors.count > errors.kept.size()) {
        out += "; and " + std::to_string(errors.count - errors.kept.size()) + " more";
    }
    return out;
}

}  // namespace

std::string FieldErrors::Text() const {
    return Join(*this, nullptr);
}

std::string FieldErrors::Text(FieldError::Kind only) const {
    return Join(*this, &only);
}

std::string FieldIO::Path() const {
    std::string out;
    for (const Segment& s : path_) {
        if (s.isIndex) {
            out += '[';
            out += std::to_string(s.index);
            out += ']';
        } else {
            // Only a key that follows something gets a dot, so key a, index 3, key b gives
            // "a[3].b".
            if (!out.empty()) out += '.';
            out += s.key;
        }
    }
    return out;
}

bool FieldIO::Mismatch(const JsonValue& got, std::string_view expected) {
    // The first note stands until it is reported, so an outer codec failing in turn cannot replace
    // the more exact inner one. The path is saved as text because its segments may be popped
    // before the report.
    if (!hasMismatch_) {
        hasMismatch_ = true;
        if (WouldKeep()) {
            mismatchPath_ = Path();
            mismatchWhat_ = "expected " + std::string(expected) + ", got " +
                            std::string(JsonValue::TypeName(got.GetType()));
        }
    }
    return false;
}

void FieldIO::Warn(std::string_view message) const {
    Log::Warning("JSON field '" + Path() + "': " + std::string(message));
}

void FieldIO::Fault(FieldError::Kind kind, std::string_view what) {
    if (errors_) {
        if (errors_->Full()) {
            ++errors_->count;
            return;
        }
        errors_->Add({Path(), kind, std::string(what)});
        return;
    }
    if (kind == FieldError::Kind::Missing || kind == FieldError::Kind::Unknown) return;
    Warn(what);
}

void FieldIO::ReportFailedValue() {
    if (errors_) {
        if (errors_->Full()) {
            ++errors_->count;
        } else if (hasMismatch_) {
            errors_->Add({std::move(mismatchPath_), FieldError::Kind::WrongKind,
                          std::move(mismatchWhat_) + "; default kept"});
        } else {
            errors_->Add({Path(), FieldError::Kind::WrongKind, "unreadable value; default kept"});
        }
    } else if (hasMismatch_) {
        Log::Warning("JSON field '" + mismatchPath_ + "': " + mismatchWhat_ + "; default kept");
    } else {
        Log::Warning("JSON field '" + Path() + "': unreadable value; default kept");
    }
    // Reset even when the error was only counted; a stale note would make Mismatch ignore the next
    // bad value.
    hasMismatch_ = false;
    mismatchPath_.clear();
    mismatchWhat_.clear();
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
