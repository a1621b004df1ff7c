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

    // Containers push a segment around each element. A key is held by view:
    // field names and keys of the document being read outlive the push.
    void PushKey(std::string_view key) { path_.push_back({key, 0, false}); }
    void PushIndex(size_t index) { path_.push_back({{}, index, true}); }
    void Pop() { path_.pop_back(); }
    std::string Path() const;

    // For a codec handed a value it cannot read: notes what was expected and
    // where, and returns false so a codec can `return io.Mismatch(in, "int");`.
    // The field or element being read logs it and keeps its default.
    bool Mismatch(const JsonValue& got, std::string_view expected);

    // Logs a warning naming the current path.
    void Warn(std::string_view message) const;

    // Called where a value's codec returned false and a default stands in
    // (a field, a list element): logs the noted mismatch, or a generic line,
    // and clears it.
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

    FieldContext* context_;
    std::vector<Segment> path_;
    // The first mismatch noted and not yet reported.
    bool hasMismatch_ = false;
    std::string mismatchPath_;
    std::string mismatchWhat_;  // "expected X, got Y"
};

}  // namespace engine
