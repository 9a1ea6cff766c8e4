// How a mesh's material, vertex colours and texture combine on screen, and how sprites are placed.

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderFixture.h"
#include "platform/render/SpriteRenderer.h"

namespace {
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

// A full-screen quad mesh (the camera shows 4 x 8 world units).
MeshRenderer* AddScreenQuad(std::shared_ptr<Texture> tex, Color vertexColor = kWhite) {
    GameObject* o = GameObject::Create("Quad");
    auto& mesh = *o->AddComponent<MeshFilter>()->mesh;
    mesh.vertices = {{-2, -4, 0}, {2, -4, 0}, {2, 4, 0}, {-2, 4, 0}};
    mesh.uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.colors.assign(4, vertexColor);
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    auto* r = o->AddComponent<MeshRenderer>();
    r->material->mainTexture = std::move(tex);
    return r;
}
}  // namespace

class MaterialDrawTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        AddCamera(4.f, kBlack);
    }
};

struct ColourCase {
    const char* what;
    Color texture, vertex, material, tint;
    bool hasTint;
    Color expected;
};

TEST_F(MaterialDrawTest, TextureTimesVertexColourTimesMaterialColourTimesTint) {
    const ColourCase cases[] = {
        {"texture alone", {0.8f, 0.6f, 0.4f, 1}, kWhite, kWhite, kWhite, false, {0.8f, 0.6f, 0.4f, 1}},
        {"vertex colour", kWhite, {1, 0.5f, 0, 1}, kWhite, kWhite, false, {1, 0.5f, 0, 1}},
        {"material colour", {1, 1, 0.5f, 1}, kWhite, {0.5f, 1, 1, 1}, kWhite, false, {0.5f, 1, 0.5f, 1}},
        {"tint", kWhite, kWhite, kWhite, {0.2f, 0.4f, 1, 1}, true, {0.2f, 0.4f, 1, 1}},
        {"all four",
         {1, 0.5f, 1, 1},
         {0.5f, 1, 1, 1},
         {1, 1, 0.5f, 1},
         {1, 1, 0.5f, 1},
         true,
         {0.5f, 0.5f, 0.25f, 1}},
        // A faint tint code changes the colour only: the drawing stays opaque over the black.
        {"faint tint", kWhite, kWhite, kWhite, {0.2f, 0.4f, 1, 0.35f}, true, {0.2f, 0.4f, 1, 1}},
        {"half transparent vertex over black",
         kWhite,
         {1, 1, 1, 0.5f},
         kWhite,
         kWhite,
         false,
         {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* r = AddScreenQuad(Solid(c.texture), c.vertex);
        r->material->color = c.material;
        if (c.hasTint) r->material->SetColor("_TintColor", c.tint);
        auto frame = DrawOneFrame();
        EXPECT_COLOR_NEAR(At(frame, 100, 200), c.expected);
        Destroy(r->gameObject);
        Engine::Frame();
    }
}

TEST_F(MaterialDrawTest, MeshTextureCoordinatesHaveVUpLikeThePhoneConvention) {
    // Rows from the top of the picture: red on top. The mesh's v = 1 edge is at the top of the screen.
    AddScreenQuad(TopBottom(kRed, kBlue));
    auto frame = DrawOneFrame();
    EXPECT_COLOR_NEAR(At(frame, 100, 50), kRed);
    EXPECT_COLOR_NEAR(At(frame, 100, 350), kBlue);
}

TEST_F(MaterialDrawTest, LerpValueBlendsTheSecondTexture) {
    auto* r = AddScreenQuad(Solid(kRed));
    r->material->SetTexture("_SecondTex", Solid(kBlue));
    for (float lerp : {0.f, 0.25f, 1.f}) {
        SCOPED_TRACE(lerp);
        r->material->SetFloat("_LerpValue", lerp);
        auto frame = DrawOneFrame();
        EXPECT_COLOR_NEAR(At(frame, 100, 200), (Color{1 - lerp, 0, lerp, 1}));
    }
}

TEST_F(MaterialDrawTest, TextureOffsetScrollsThePictureAsIfItRepeated) {
    auto* r = AddScreenQuad(TopBottom(kRed, kBlue));
    r->material->SetTextureOffset("_MainTex", {0, 0.5f});  // half a picture up: the halves swap
    auto frame = DrawOneFrame();
    EXPECT_COLOR_NEAR(At(frame, 100, 50), kBlue);
    EXPECT_COLOR_NEAR(At(frame, 100, 350), kRed);
    r->material->mainTextureOffset = {0, 3.f};  // whole turns change nothing
    frame = DrawOneFrame();
    EXPECT_COLOR_NEAR(At(frame, 100, 50), kRed);
}

TEST_F(MaterialDrawTest, ChangedTexturePixelsAreUploadedAgain) {
    auto tex = Solid(kRed);
    AddScreenQuad(tex);
    EXPECT_COLOR_NEAR(At(DrawOneFrame(), 100, 200), kRed);
    for (int y = 0; y < tex->height(); ++y)
        for (int x = 0; x < tex->width(); ++x) tex->SetPixel(x, y, kBlue);
    EXPECT_COLOR_NEAR(At(DrawOneFrame(), 100, 200), kBlue);
}

TEST_F(MaterialDrawTest, MeshWithMissingPartsDrawsWhatItCanOrNothing) {
    auto* r = AddScreenQuad(Solid(kRed));
    auto& mesh = *r->GetComponent<MeshFilter>()->mesh;
    mesh.colors.clear();  // no colours: white
    mesh.uv.resize(2);    // wrong count: no texture coordinates
    EXPECT_COLOR_NEAR(At(DrawOneFrame(), 100, 200), kRed);
    mesh.triangles = {0, 1, 99};  // a dead index drops the draw, never reads past the vertices
    EXPECT_COLOR_NEAR(At(DrawOneFrame(), 100, 200), kBlack);
    EXPECT_GE(Graphics::FrameStats().rejected, 1);
}

TEST_F(MaterialDrawTest, SpriteSizeFollowsPixelsPerUnitPivotAndFlip) {
    GameObject* o = GameObject::Create("Sprite");
    auto* s = o->AddComponent<SpriteRenderer>();
    auto tex = std::make_shared<Texture>(16, 8);  // left half red, right half blue
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) tex->SetPixel(x, y, x < 8 ? kRed : kBlue);
    s->sprite = Sprite::Create(tex);
    s->sprite->pixelsPerUnit = 8;  // 2 x 1 world units = 100 x 50 px
    s->sprite->pivot = {0, 0};     // bottom-left corner at the object's position
    EXPECT_EQ(s->size(), (Vector2{2, 1}));
    auto frame = DrawOneFrame();
    EXPECT_COLOR_NEAR(At(frame, 120, 180), kRed);
    EXPECT_COLOR_NEAR(At(frame, 180, 180), kBlue);
    EXPECT_COLOR_NEAR(At(frame, 80, 180), kBlack);   // left of the pivot
    EXPECT_COLOR_NEAR(At(frame, 120, 220), kBlack);  // below it
    s->flipX = true;
    frame = DrawOneFrame();
    EXPECT_COLOR_NEAR(At(frame, 120, 180), kBlue);
    o->transform->localScale = {0.5f, 0.5f, 1};
    s->color = {1, 1, 1, 1};
    frame = DrawOneFrame();
    EXPECT_COLOR_NEAR(At(frame, 160, 180), kBlack);  // half the size now ends at x = 150
}

TEST_F(MaterialDrawTest, AFaintTintColoursASpriteWithoutFadingIt) {
    GameObject* o = GameObject::Create("Decoration");
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = Sprite::Create(Solid(kWhite));
    s->sprite->pixelsPerUnit = 1;  // 2 x 2 px texture: 2 x 2 world units around the centre
    s->material->SetColor("_TintColor", {0.54f, 0.06f, 0.34f, 0x5A / 255.f});
    auto frame = DrawOneFrame();
    EXPECT_COLOR_NEAR(At(frame, 100, 200), (Color{0.54f, 0.06f, 0.34f, 1}));
}
