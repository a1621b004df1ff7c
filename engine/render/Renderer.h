#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws frames: the window backend installs one; headless runs have none.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws a frame's list and shows it.
    virtual void Draw(const DrawList& list) = 0;
    // Writes `rect` (screen pixels from the bottom-left; empty: everything)
    // of the last frame drawn as a PNG file. False with `error` set when
    // nothing was written.
    virtual bool CaptureToPng(const Rect& rect, const std::filesystem::path& file,
                              std::string& error) = 0;
};

// The running engine's drawing: the backend in use (not owned) and the list
// builder it draws from.
class Renderer final : public EngineService {
public:
    static Renderer& Get() { return Engine::Get().Service<Renderer>(); }

    void SetBackend(RenderBackend* backend) { backend_ = backend; }
    RenderBackend* Backend() const { return backend_; }

    // Builds this frame's list and has the backend draw it; nothing without
    // a backend.
    void DrawFrame();
    const DrawList& LastList() const { return list_; }

    // Writes part of the last frame as PNG. Without a backend (headless)
    // nothing is written: logged, false.
    bool Capture(const Rect& rect, const std::filesystem::path& file);

private:
    RenderBackend* backend_ = nullptr;
    DrawListBuilder builder_;
    DrawList list_;
};

}  // namespace engine
