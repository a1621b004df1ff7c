#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The modal two-button box of the start-up (retry or quit, update or
// cancel). Closed boxes are kept hidden and reused by the next Show. A
// routine can `co_await` a box: it resumes once the box is closed.
class MessageBox : public std::enable_shared_from_this<MessageBox> {
public:
    enum class EventId : int { Ok = 0, No = 1 };

    // The built-in template; it must be a complete screen overlay holding
    // the five paths below.
    static constexpr const char* kTemplatePath = "MessageBox/MessageBox";
    static constexpr const char* kContentPath = "Background/Content/Text";
    static constexpr const char* kOkTextPath = "Background/Buttons/Ok/Text";
    static constexpr const char* kNoTextPath = "Background/Buttons/No/Text";
    static constexpr const char* kOkButtonPath = "Background/Buttons/Ok";
    static constexpr const char* kNoButtonPath = "Background/Buttons/No";

    // The title only names a newly created box's scene object; the box shows
    // no title. Handlers go on the returned box's onComplete.
    static std::shared_ptr<MessageBox> Show(std::string title, std::string content, std::string ok,
                                            std::string no);
    // Hides every shown box without raising onComplete; they are kept for reuse.
    static void CloseAll();
    // Destroys every kept and shown box.
    static void Dispose();

    static const std::vector<std::shared_ptr<MessageBox>>& Showed() { return _showed; }
    static const std::vector<std::shared_ptr<MessageBox>>& Hidden() { return _hidden; }

    void OnClickOk();
    void OnClickNo();
    // Closes with the given result; an id other than Ok or No is refused.
    void HandleEvent(EventId id);
    bool Close();
    void Hide();
    void Init(std::string title, std::string content, std::string ok, std::string no);
    void Destroy();

    // As an iteration source: steps while the box is visible.
    bool MoveNext() const { return _visible; }
    void Reset() {}
    bool IsDone() const { return !_visible; }

    template <class T>
    T* GetComponent(std::string_view path) const {
        engine::Node* root = gameObject.Get();
        engine::Node* child = root ? root->Find(path) : nullptr;
        return child ? child->GetComponent<T>() : nullptr;
    }

    bool isOk = false;
    engine::Handle<engine::Node> gameObject;
    // Raised once when a button closes the box, then cleared.
    engine::Callback<EventId> onComplete;

private:
    bool Create(const std::string& title);
    void SetTexts(std::string content, std::string ok, std::string no);
    void Raise(EventId id);

    bool _visible = false;
    engine::Handle<engine::Text> _content;
    engine::Handle<engine::Text> _textOk;
    engine::Handle<engine::Text> _textNo;

    static inline std::vector<std::shared_ptr<MessageBox>> _showed;
    static inline std::vector<std::shared_ptr<MessageBox>> _hidden;  // oldest first
};
