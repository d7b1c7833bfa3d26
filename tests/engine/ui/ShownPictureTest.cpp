#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "engine/render/Picture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShownPicture.h"

using namespace engine;

// The picture is made when the object shows, whether it or a parent is switched on, and let
// go (freed, when the image held the only reference) when it hides.
TEST_F(EngineTest, AShownPictureIsHeldOnlyWhileItsObjectShows) {
    GameObject *parent = nullptr, *go = nullptr;
    Image* image = nullptr;
    int loads = 0;
    std::weak_ptr<Picture> last;
    // Built as the game's templates are: the hooks run once every field is set.
    rt.Build([&] {
        parent = GameObject::CreateWith<RectTransform>("Window");
        go = GameObject::CreateWith<RectTransform>("Drawing", parent->transform());
        image = go->AddComponent<Image>();
        go->AddComponent<ShownPicture>()->load = [&] {
            ++loads;
            auto p = std::make_shared<Picture>(4, 4, "drawing");
            last = p;
            return p;
        };
    });
    ASSERT_EQ(loads, 1) << "made while it shows from the start";
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite, last.lock());

    struct Case {
        const char* what;
        GameObject* switched;
    } cases[] = {{"itself", go}, {"its parent", parent}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.switched->SetActive(false);
        EXPECT_FALSE(image->sprite);
        EXPECT_TRUE(last.expired()) << "nothing else holds it";
        int before = loads;
        c.switched->SetActive(true);
        EXPECT_EQ(loads, before + 1);
        EXPECT_TRUE(image->sprite);
    }
}
