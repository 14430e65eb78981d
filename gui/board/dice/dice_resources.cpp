/*
 * Loads a material file and answers through one completion source shared by the caller, the token
 * and the loader's callback. Cancellation or the loaded file settles it, whichever comes first.
 */
#include "gui/board/dice/dice_resources.hpp"

#include "app/logging/log_utility.hpp"
#include "gui/board/dice/dice_data.hpp"

#include <nlohmann/json.hpp>

namespace gui::dice {

MaterialLoad AssetFolderResources::LoadMaterial(const std::string& path, platform::async::CancellationToken token)
{
    MaterialLoad result;
    // A token that is already cancelled starts no file read.
    if (token.IsCancellationRequested()) {
        result.TrySetCanceled();
        return result;
    }
    auto cancel = std::make_shared<platform::async::CancellationRegistration>(
        token.Register([result]() mutable { result.TrySetCanceled(); }));
    loader_.Load(std::vector<std::string>{"resources/" + path + ".json"},
                 [result, cancel, path](std::vector<platform::assets::LoadedFile> files,
                                        std::optional<platform::assets::LoadFailure> failure) mutable {
                     // Ends the registration once the file has answered; the callback shares
                     // ownership of it so that it lives until then.
                     cancel->Dispose();
                     if (failure || files.empty()) {
                         result.TrySetResult(nullptr);
                         return;
                     }
                     // The last argument turns off exceptions: broken JSON gives a discarded
                     // value, which is not an object and so ends as null below.
                     const auto parsed = nlohmann::json::parse(files.front().Bytes, nullptr, false);
                     if (parsed.is_object() && parsed.contains("Material")) {
                         try {
                             result.TrySetResult(ParseMaterial(parsed.at("Material")));
                             return;
                         } catch (const std::invalid_argument& error) {
                             app::LogUtility::LogWarning("Resource " + path + ": " + error.what(), "Common");
                         }
                     }
                     result.TrySetResult(nullptr);
                 });
    return result;
}

} // namespace gui::dice
