#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonValue;

// Base of what a caller hands through a read or write of described fields,
// for codecs that need more than the value (an id table for references, a
// sprite source). Codecs that need one find theirs with FieldIO::ContextAs.
class FieldContext {
public:
    virtual ~FieldContext() = default;
};

// One member of a document that did not read as declared.
struct FieldError {
    enum class Kind {
        WrongKind,   // a value of the wrong JSON kind (or too large for its type)
        OutOfRange,  // a value outside its field's declared rule
        Negative,    // a negative count, read as 0
        Missing,     // a member a strict record requires
        Unknown,     // a key a strict record does not declare
        Unreadable,  // the document itself: malformed text or the wrong top level
    };
    std::string path;  // "PlayerDataAsset.goldCount"; empty for the document
    Kind kind = Kind::WrongKind;
    std::string what;  // "expected int, got string"
};

// The member errors of one read, for a caller that answers them together
// rather than with a log line each. Only the first kKept are held, so a
// hostile document costs no more than a well-formed one.
struct FieldErrors {
    static constexpr size_t kKept = 32;

    std::vector<FieldError> kept;  // in reading order
    size_t count = 0;              // every error, kept or not

    bool Empty() const { return count == 0; }
    bool Full() const { return kept.size() >= kKept; }
    bool Has(FieldError::Kind kind) const;
    // The document itself did not read (and the target was left unchanged).
    bool Unreadable() const { return Has(FieldError::Kind::Unreadable); }
    void Add(FieldError e);
    // "a.b: why; c: why" over the kept errors (or those of one kind), then
    // "and N more" for those not kept; the document's own error has no path.
    std::string Text() const;
    std::string Text(FieldError::Kind only) const;
};

// The read or write in progress as a codec sees it: the caller's context and
// the path of the value at hand ("LevelDataAsset.levelDatas[3].souvenirIsGet"),
// so that log lines name the field.
class FieldIO {
public:
    explicit FieldIO(FieldContext* context = nullptr) : context_(context) {}

    FieldContext* Context() const { return context_; }
    template <class C>
    C* ContextAs() const {
        return dynamic_cast<C*>(context_);
    }

    // Member errors go to `errors` instead of one log line each; strict
    // records then also report missing and unknown members.
    void CollectInto(FieldErrors* errors) { errors_ = errors; }
    bool Collecting() const { return errors_ != nullptr; }

    // Containers push a segment around each element. A key is held by view:
    // field names and keys of the document being read outlive the push.
    void PushKey(std::string_view key) { path_.push_back({key, 0, false}); }
    void PushIndex(size_t index) { path_.push_back({{}, index, true}); }
    void Pop() { path_.pop_back(); }
    std::string Path() const;

    // For a codec handed a value it cannot read: notes what was expected and
    // where, and returns false so a codec can `return io.Mismatch(in, "int");`.
    // The field or element being read reports it and keeps its default.
    bool Mismatch(const JsonValue& got, std::string_view expected);

    // Logs a warning naming the current path.
    void Warn(std::string_view message) const;

    // A member error at the current path: collected, or else logged as a
    // warning (missing and unknown members only matter to a collector).
    void Fault(FieldError::Kind kind, std::string_view what);

    // Called where a value's codec returned false and a default stands in
    // (a field, a list element): reports the noted mismatch, or a generic
    // one, and clears it.
    void ReportFailedValue();
    // The noted mismatch as text ("'a.b': expected int, got string"), cleared;
    // for a read whose top level failed.
    std::string TakeMismatch();

private:
    struct Segment {
        std::string_view key;
        size_t index;
        bool isIndex;
    };

    // Whether an error now would be logged or kept, so that building its
    // text is worth it.
    bool WouldKeep() const { return !errors_ || !errors_->Full(); }

    FieldContext* context_;
    FieldErrors* errors_ = nullptr;
    std::vector<Segment> path_;
    // The first mismatch noted and not yet reported.
    bool hasMismatch_ = false;
    std::string mismatchPath_;
    std::string mismatchWhat_;  // "expected X, got Y"
};

}  // namespace engine
