/*
 * Renders the GUI camera into a small picture and softens it in memory. GetSnapshot picks the
 * radius and BoxBlur runs BlurPass twice over the same pixels, with rows and then columns as
 * lines. A running sum keeps the work per pixel independent of the radius.
 */
#include "app/utilities/blur_utility.hpp"

#include <algorithm>
#include <vector>

namespace app {

namespace {

// One pass over lines of count pixels, step bytes apart, each line starting lineStride bytes after the last.
void BlurPass(std::vector<std::uint8_t>& pixels, int lines, int count, std::size_t lineStride, std::size_t step,
              int radius, std::vector<std::uint8_t>& line)
{
    // Sums read from this copy, because the results overwrite the line in place.
    line.resize(static_cast<std::size_t>(count) * 3);
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        std::uint8_t* base = pixels.data() + static_cast<std::size_t>(l) * lineStride;
        for (int i = 0; i < count; ++i) {
            std::copy_n(base + static_cast<std::size_t>(i) * step, 3, line.data() + static_cast<std::size_t>(i) * 3);
        }
        for (int channel = 0; channel < 3; ++channel) {
            auto at = [&](int i) {
                return static_cast<int>(line[static_cast<std::size_t>(std::clamp(i, 0, count - 1)) * 3 + channel]);
            };
            int sum = 0;
            for (int k = -radius; k <= radius; ++k) {
                sum += at(k);
            }
            for (int i = 0; i < count; ++i) {
                // Half the window is added to round to nearest. With radius 1 and values 10, 20,
                // 60 the first sum is 10 + 10 + 20 = 40, giving 41 / 3 = 13.
                base[static_cast<std::size_t>(i) * step + channel] =
                    static_cast<std::uint8_t>((sum + window / 2) / window);
                // Slides the window one pixel: 40 + 60 - 10 = 90 for the second.
                sum += at(i + radius + 1) - at(i - radius);
            }
        }
    }
}

} // namespace

void BoxBlur(platform::render::RgbImage& image, int radius)
{
    if (radius <= 0 || image.width <= 0 || image.height <= 0) {
        return;
    }
    std::vector<std::uint8_t> line;
    const std::size_t row = static_cast<std::size_t>(image.width) * 3;
    // Rows must be packed without padding; for columns the two strides swap roles.
    BlurPass(image.pixels, image.height, image.width, row, 3, radius, line);
    BlurPass(image.pixels, image.width, image.height, 3, row, radius, line);
}

platform::render::RgbImage BlurUtility::GetSnapshot() const
{
    platform::render::ICamera* camera = cameras_->UICamera();
    if (camera == nullptr) {
        throw std::logic_error("No GUI camera to take a snapshot with");
    }
    const int width = camera->PixelWidth() / Scale;
    const int height = camera->PixelHeight() / Scale;
    platform::render::RgbImage image = camera->Render(width, height);
    int radius = 2;
    if (material_) {
        if (auto r = material_->Properties().GetFloat("Radius")) {
            // The fraction is cut off, so a value of 0.9 becomes 0 and BoxBlur leaves the picture
            // unblurred.
            radius = static_cast<int>(*r);
        }
    }
    BoxBlur(image, radius);
    return image;
}

} // namespace app
