#include "app/font_loader.h"

#include <imgui.h>

#include <cmath>
#include <fstream>

#include "app/authored_texts.h"
#include "app/generated/game_glyphs.h"

namespace tq::app {
namespace {

// The whole file in a buffer of Dear ImGui's allocator, so the atlas can own and free it.
void* ReadFontFile(const std::string& path, int& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const std::streamoff size = in.tellg();
    if (size <= 0 || size > (1 << 30)) return nullptr;
    void* data = ImGui::MemAlloc(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(static_cast<char*>(data), size)) {
        ImGui::MemFree(data);
        return nullptr;
    }
    bytes = static_cast<int>(size);
    return data;
}

std::vector<uint16_t> BodyRanges() {
    GlyphSet glyphs;
    glyphs.AddBasics();
    for (char32_t cp : generated::kGameTextCodePoints) glyphs.Add(cp);
    return glyphs.AtlasRanges();
}

std::vector<uint16_t> TitleRanges() {
    GlyphSet glyphs;
    glyphs.AddBasics();
    glyphs.AddText(texts::kGameTitle);
    return glyphs.AtlasRanges();
}

}  // namespace

Fonts::Fonts(platform::Log& log)
    : log_(log),
      face_(FindChineseFont()),
      replacement_(face_ ? FindReplacementGlyphFont() : std::nullopt),
      bodyRanges_(BodyRanges()),
      titleRanges_(TitleRanges()) {
    if (face_) {
        log_.Info("中文字体: " + face_->path + " #" + std::to_string(face_->index) + " (" +
                  face_->family + ")");
    } else {
        // A clear line for the player's log: the texts cannot show without such a font.
        log_.Error(
            "未找到中文字体：fontconfig 没有可显示中文的字体（请安装 fonts-noto-cjk 或 "
            "fonts-wqy-microhei），中文文字将无法显示");
    }
}

bool Fonts::Build(float scale) {
    scale = std::max(scale, 0.25f);
    // Any other scale builds again: a glyph drawn even slightly off its rasterised size is
    // resampled, and nearest-neighbour sampling then drops or doubles its strokes.
    if (std::fabs(scale - builtScale_) < 1e-4f) return false;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.Clear();
    body = title = number = nullptr;
    chinese = false;
    // The file is read once for both sizes: the atlas owns the one buffer through the first
    // font and frees it after the build (a font added from memory it does not own would be
    // copied, and the file is large).
    int bytes = 0;
    void* file = face_ ? ReadFontFile(face_->path, bytes) : nullptr;
    if (face_ && !file) log_.Error("无法读取中文字体 " + face_->path + "，改用内置字体");
    if (file) {
        ImFontConfig config;
        config.FontNo = face_->index;
        config.OversampleH = 1;  // drawn at its own pixel size: no sub-pixel copies needed
        config.OversampleV = 1;
        // Whole-pixel advances: the window places every glyph on whole pixels, and a line keeps
        // its even spacing only when the steps between glyphs are whole as well.
        config.PixelSnapH = true;
        body = atlas.AddFontFromMemoryTTF(file, bytes, kBodySize * scale, &config,
                                          reinterpret_cast<const ImWchar*>(bodyRanges_.data()));
        if (replacement_) {
            ImFontConfig merge;
            merge.MergeMode = true;
            merge.FontNo = replacement_->index;
            merge.OversampleH = merge.OversampleV = 1;
            merge.PixelSnapH = true;
            atlas.AddFontFromFileTTF(replacement_->path.c_str(), kBodySize * scale, &merge,
                                     reinterpret_cast<const ImWchar*>(kReplacementRange));
        }
        title = atlas.AddFontFromMemoryTTF(file, bytes, kTitleSize * scale, &config,
                                           reinterpret_cast<const ImWchar*>(titleRanges_.data()));
        atlas.ConfigData.back().FontDataOwnedByAtlas = false;
        number = atlas.AddFontFromMemoryTTF(file, bytes, kNumberSize * scale, &config,
                                            reinterpret_cast<const ImWchar*>(bodyRanges_.data()));
        // Only the first font frees the shared buffer.
        atlas.ConfigData.back().FontDataOwnedByAtlas = false;
        if (body && title && number && atlas.Build()) {
            chinese = true;
        } else {
            log_.Error("无法读取中文字体 " + face_->path + "，改用内置字体");
            atlas.Clear();
            body = title = number = nullptr;
        }
    }
    if (!body) {
        ImFontConfig config;
        config.SizePixels = kBodySize * scale;
        body = atlas.AddFontDefault(&config);
        config.SizePixels = kTitleSize * scale;
        title = atlas.AddFontDefault(&config);
        config.SizePixels = kNumberSize * scale;
        number = atlas.AddFontDefault(&config);
        atlas.Build();
    }
    // Shown at logical size: the atlas is rasterised for the window, the layout stays logical.
    body->Scale = 1.0f / scale;
    title->Scale = 1.0f / scale;
    number->Scale = 1.0f / scale;
    ImGui::GetIO().FontDefault = body;
    // The font files are large; the built atlas is all that is needed from here on.
    atlas.ClearInputData();
    builtScale_ = scale;
    return true;
}

}  // namespace tq::app
