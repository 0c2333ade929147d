// SPDX-License-Identifier: MIT
// The picture after the whole demonstration written as PNG, SVG and PDF: by
// kurvix-trace's writers (libpng, cairo; the file written whole, flushed to
// the disk) and by the window's (Qt's image, SVG and PDF writers, into
// memory), at the starting client area and at 4000 x 3000 pixels. The
// counters give each file's size.

#include <filesystem>
#include <string>
#include <variant>

#include "form/form_core.h"
#include "app/picture_writers.h"
#include "bench/benchmarks.h"
#include "input/control_layout.h"
#include "plot/picture.h"
#include "tools/picture_file.h"

namespace kurvix::bench {

namespace {

// Plays the demonstration into a plain picture with the window's controls
// over it, its boxes and pauses skipped.
class PictureHost final : public FormHost {
public:
    Picture& surface() override { return picture_; }
    void showMessage(std::string_view) override {}
    void showError(std::string_view) override {}
    void pause(int) override {}
    void closeWindow() override {}

private:
    Picture picture_;
};

struct DemonstrationPicture {
    explicit DemonstrationPicture(PixelSize size) : form(host, '.')
    {
        host.surface().setClientSize(size);
        form.FormShow();
        coverWithControls(host.surface(), form.panel());
        form.click("N20");
    }
    PictureHost host;
    FormCore form;
};

constexpr Argb kBackground = opaque(kDefaultButtonFaceRgb);

void runnerWrites(benchmark::State& state, PixelSize size, const char* extension)
{
    DemonstrationPicture demonstration(size);
    const std::string path =
        (std::filesystem::temp_directory_path() / (std::string("kurvix-bench-picture.") + extension)).string();
    for (auto _ : state)
        if (const auto failure = savePicture(demonstration.host.surface(), kBackground, path))
            state.SkipWithError(failure->c_str());
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}

void windowWrites(benchmark::State& state, PixelSize size, PictureFormat format)
{
    DemonstrationPicture demonstration(size);
    qsizetype bytes = 0;
    for (auto _ : state) {
        const auto file = encodePicture(demonstration.host.surface(), kBackground, format);
        if (const auto* made = std::get_if<QByteArray>(&file))
            bytes = made->size();
        else
            state.SkipWithError("not written");
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

std::vector<Comparison> registerPictureFileBenchmarks()
{
    const struct {
        const char* name;
        PixelSize size;
    } sizes[] = {{"633x640", kStartingClientSize}, {"4000x3000", {4000, 3000}}};
    const struct {
        const char* extension;
        PictureFormat format;
    } formats[] = {{"png", PictureFormat::png}, {"svg", PictureFormat::svg}, {"pdf", PictureFormat::pdf}};
    for (const auto& size : sizes)
        for (const auto& format : formats) {
            const std::string suffix = std::string(size.name) + "/" + format.extension;
            benchmark::RegisterBenchmark(("save/runner/" + suffix).c_str(), runnerWrites, size.size, format.extension)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("save/window/" + suffix).c_str(), windowWrites, size.size, format.format)
                ->Unit(benchmark::kMillisecond);
        }
    return {};
}

}  // namespace kurvix::bench
