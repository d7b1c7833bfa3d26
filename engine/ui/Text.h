#pragma once
#include <string>
#include <vector>

#include "engine/render/TextAnchor.h"
#include "engine/render/TextMarkup.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A UI label. With rich text on (the default) the colour mark-up of TextMarkup applies.
class Text : public Graphic {
  public:
    Text() { color = Color::FromBytes(50, 50, 50); }

    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool supportRichText = true;

    // What the renderer draws: the text in coloured runs.
    std::vector<TextRun> Runs() const;
    // The characters shown, without mark-up.
    std::string DisplayedText() const;
};

}  // namespace engine
