#include "platform/ui/storyboard/StoryboardArgument.h"

#include "platform/graphics/UIImage.h"
#include "platform/ui/views/UIFont.h"

std::shared_ptr<UIImage> StoryboardArgument<std::shared_ptr<UIImage>>::from(const StoryboardValue& value) {
    return UIImage::imageNamed(std::get<std::string>(value));
}

std::shared_ptr<UIFont> StoryboardArgument<std::shared_ptr<UIFont>>::from(const StoryboardValue& value) {
    const auto& font = std::get<StoryboardFont>(value);
    if (!font.name.empty()) {
        if (auto named = UIFont::fontWithName(font.name, font.size)) return named;
    }
    return font.bold ? UIFont::boldSystemFontOfSize(font.size) : UIFont::systemFontOfSize(font.size);
}
