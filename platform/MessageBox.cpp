#include "platform/MessageBox.h"

#include <algorithm>
#include <utility>

#include "engine/content/ContentSystem.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "platform/SDKTools.h"

namespace {

// Read when the class is first used and kept; a failed read is tried again
// at the next Show, so a content folder set later still works.
std::shared_ptr<engine::JsonAsset>& Template() {
    static std::shared_ptr<engine::JsonAsset> doc;
    if (!doc) doc = engine::Content().LoadResource(MessageBox::kTemplatePath);
    return doc;
}

void Erase(std::vector<std::shared_ptr<MessageBox>>& list, const MessageBox* box) {
    std::erase_if(list, [box](const std::shared_ptr<MessageBox>& b) { return b.get() == box; });
}

}  // namespace

std::shared_ptr<MessageBox> MessageBox::Show(std::string title, std::string content, std::string ok,
                                             std::string no) {
    // A box whose scene has been unloaded is gone with it.
    auto gone = [](const std::shared_ptr<MessageBox>& b) { return !b->gameObject; };
    std::erase_if(_hidden, gone);
    std::erase_if(_showed, gone);
    if (!_hidden.empty()) {
        std::shared_ptr<MessageBox> box = _hidden.front();
        box->Init(std::move(title), std::move(content), std::move(ok), std::move(no));
        box->gameObject->SetActive(true);
        _hidden.erase(_hidden.begin());
        return box;
    }
    auto box = std::make_shared<MessageBox>();
    box->_visible = true;
    if (!box->Create(title))
        engine::Log::Error("MessageBox: the template \"" + std::string(kTemplatePath) +
                           "\" could not be shown: " + SDKTools::ReplyForLog(content));
    box->SetTexts(std::move(content), std::move(ok), std::move(no));
    _showed.push_back(box);
    box->isOk = false;
    box->_visible = true;
    return box;
}

bool MessageBox::Create(const std::string& title) {
    const std::shared_ptr<engine::JsonAsset>& doc = Template();
    if (!doc) return false;
    engine::Node* root = engine::SceneFile::Instantiate(doc->Value(), nullptr, kTemplatePath);
    if (!root) return false;
    // An untitled box keeps the template's name, so scripts can still find it.
    if (!title.empty()) root->SetName(title);
    gameObject = root;
    _content = GetComponent<engine::Text>(kContentPath);
    _textOk = GetComponent<engine::Text>(kOkTextPath);
    _textNo = GetComponent<engine::Text>(kNoTextPath);
    std::weak_ptr<MessageBox> weak = weak_from_this();
    if (auto* b = GetComponent<engine::Button>(kOkButtonPath))
        b->Clicked().Add([weak] {
            if (auto self = weak.lock()) self->OnClickOk();
        });
    if (auto* b = GetComponent<engine::Button>(kNoButtonPath))
        b->Clicked().Add([weak] {
            if (auto self = weak.lock()) self->OnClickNo();
        });
    if (!_content || !_textOk || !_textNo)
        engine::Log::Error("MessageBox: the template lacks one of its texts");
    return true;
}

void MessageBox::SetTexts(std::string content, std::string ok, std::string no) {
    // A message longer than the box shows (a server's text can be of any
    // length) is cut where the box is full; the content's clip keeps what a
    // real font draws wider than the estimate inside the box too.
    if (engine::Text* t = _content.Get()) t->SetText(t->FitToRect(content));
    if (engine::Text* t = _textOk.Get()) t->SetText(std::move(ok));
    if (engine::Text* t = _textNo.Get()) t->SetText(std::move(no));
}

void MessageBox::Init(std::string title, std::string content, std::string ok, std::string no) {
    (void)title;  // a reused box keeps the name it was created with
    SetTexts(std::move(content), std::move(ok), std::move(no));
    _showed.push_back(shared_from_this());
    isOk = false;
    _visible = true;
}

void MessageBox::OnClickOk() {
    HandleEvent(EventId::Ok);
}

void MessageBox::OnClickNo() {
    HandleEvent(EventId::No);
}

void MessageBox::HandleEvent(EventId id) {
    if (id != EventId::Ok && id != EventId::No) {
        engine::Log::Error("MessageBox::HandleEvent: argument out of range: id");
        return;
    }
    // A second tap in the frame the box closed must not answer twice.
    if (!_visible) return;
    // Keeps the box alive while it moves between the lists.
    std::shared_ptr<MessageBox> self = shared_from_this();
    Close();
    isOk = id == EventId::Ok;
    Raise(id);
}

void MessageBox::Raise(EventId id) {
    // Cleared first: a handler may show a box again, which can be this one.
    engine::Callback<EventId> handlers = std::move(onComplete);
    onComplete = {};
    handlers.Invoke(id);
}

bool MessageBox::Close() {
    std::shared_ptr<MessageBox> self = shared_from_this();
    Hide();
    _hidden.push_back(self);
    const size_t before = _showed.size();
    Erase(_showed, this);
    return _showed.size() != before;
}

void MessageBox::Hide() {
    _visible = false;
    if (engine::Node* n = gameObject.Get()) n->SetActive(false);
}

void MessageBox::Destroy() {
    _content.Reset();
    _textOk.Reset();
    _textNo.Reset();
    if (engine::Node* n = gameObject.Get()) engine::DestroyImmediate(n);
    gameObject.Reset();
}

void MessageBox::CloseAll() {
    std::vector<std::shared_ptr<MessageBox>> shown = _showed;
    for (const auto& box : shown) {
        box->Hide();
        _hidden.push_back(box);
    }
    _showed.clear();
}

void MessageBox::Dispose() {
    std::vector<std::shared_ptr<MessageBox>> hidden = std::move(_hidden);
    std::vector<std::shared_ptr<MessageBox>> shown = std::move(_showed);
    _hidden.clear();
    _showed.clear();
    for (const auto& box : hidden) box->Destroy();
    for (const auto& box : shown) box->Destroy();
}
