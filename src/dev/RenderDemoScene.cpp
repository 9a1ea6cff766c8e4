/*
 * Builds a demonstration scene in code: a camera, a background, a deforming mesh, a bobbing sprite
 * and a canvas with a filling bar. The builder creates the objects once, and three small
 * components then animate them, working out each frame from Time::time alone, so no motion adds up
 * from frame to frame. Pictures that do not load give way to generated ones or flat tints, except
 * the background, which is left out.
 */
#include "dev/RenderDemoScene.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace {
constexpr float kRefHeight = 1334.f;

// A stand-in picture for a missing asset: soft diagonal stripes, so the mesh still shows texture.
std::shared_ptr<Texture> StripeTexture() {
    auto t = std::make_shared<Texture>(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // The shade depends on x + y alone, so it is constant along diagonals. It runs from
            // 0.7 to 1 and repeats about every 31 pixels.
            float s = 0.85f + 0.15f * std::sin((x + y) * 0.2f);
            t->SetPixel(x, y, {s, s * 0.95f, 1.f, 1.f});
        }
    t->name = "DemoStripes";
    return t;
}

std::shared_ptr<Sprite> DotSprite() {
    auto t = std::make_shared<Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            float d = std::hypot(x - 31.5f, y - 31.5f);
            // Alpha is 1 up to 30 pixels from the centre and falls to 0 at 31, which gives the dot
            // a smooth edge one pixel wide.
            t->SetPixel(x, y, {1.f, 0.4f, 0.5f, Mathf::Clamp01(31.f - d)});
        }
    return Sprite::Create(t, "DemoDot");
}

// A grid mesh that breathes and carries a travelling dent, with a pastel colour gradient that
// darkens in the dent so the deformation reads on screen.
class DemoWobble : public Component {
  public:
    // These count cells, not vertices: 24 by 30 cells need 25 by 31 vertices, 775 in all. Awake
    // sizes the mesh from them and Update indexes by them, so they must not change after Awake.
    int columns = 24, rows = 30;
    float width = 5.f, height = 6.2f;

    // Lays out the vertices, texture coordinates and triangles once. Update later overwrites
    // positions and colours in place, so it relies on the row-by-row order set here.
    void Awake() override {
        auto& mesh = *GetComponent<MeshFilter>()->mesh;
        mesh.Clear();
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c) {
                mesh.vertices.push_back(Rest(c, r));
                mesh.uv.push_back({c / static_cast<float>(columns), r / static_cast<float>(rows)});
                mesh.colors.push_back(Color::white());
            }
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                // A row holds columns + 1 vertices, so the vertex above i is i + columns + 1. With
                // 24 columns, the cell at c = 0, r = 1 has i = 25 and gives the triangles 25, 50,
                // 26 and 26, 50, 51.
                int i = r * (columns + 1) + c;
                mesh.triangles.insert(mesh.triangles.end(),
                                      {i, i + columns + 1, i + 1, i + 1, i + columns + 1, i + columns + 2});
            }
        // Poses the mesh at once and marks it changed, which nothing above does.
        Update();
    }

    void Update() override {
        auto& mesh = *GetComponent<MeshFilter>()->mesh;
        float t = Time::time;
        // The dent wanders at most 1.4 sideways and 1.8 up or down, within the blob's half size of
        // 2.5 by 3.1.
        Vector2 dent{std::cos(t * 1.3f) * 1.4f, std::sin(t * 0.9f) * 1.8f};
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c) {
                size_t i = static_cast<size_t>(r * (columns + 1) + c);
                // Each frame starts again from the rest shape; deforming last frame's vertices
                // would let the pushes pile up.
                Vector3 p = Rest(c, r);
                // Swells and shrinks by up to 4 percent; the share of p.y shifts the phase with
                // height, so the breath travels along the blob as a wave.
                float breathe = 1.f + 0.04f * std::sin(t * 2.f + p.y * 0.8f);
                Vector2 d = Vector2{p.x, p.y} - dent;
                // Strength of the dent: 1 at its centre and about 0.29 at a distance of 1, as
                // exp(-1 / 0.8). It drives both the push away from the centre and the darkening
                // below.
                float press = std::exp(-d.sqrMagnitude() / 0.8f);
                Vector2 push = d.normalized() * press * 0.35f;
                mesh.vertices[i] = {p.x * breathe + push.x, p.y * breathe + push.y, 0};
                float v = r / static_cast<float>(rows);
                Color base = Color::Lerp({1.f, 0.72f, 0.86f, 1.f}, {0.72f, 0.78f, 1.f, 1.f}, v);
                // The added term gives back the alpha that the scaling takes away: at press 1 it
                // is 0.75 + 0.25, so the mesh stays opaque while its colour darkens.
                mesh.colors[i] = base * (1.f - 0.25f * press) + Color{0, 0, 0, 0.25f * press};
            }
        mesh.MarkChanged();
    }

  private:
    Vector3 Rest(int c, int r) const {
        // A rounded blob: the grid's corners are pulled in so the outline reads as soft.
        float u = c / static_cast<float>(columns) * 2.f - 1.f, v = r / static_cast<float>(rows) * 2.f - 1.f;
        // Each axis is narrowed by the square of the other, so the middles of the edges keep their
        // full reach while a corner moves in from (2.5, 3.1) to about (1.95, 2.54).
        float squash = 1.f - 0.22f * v * v;
        float pinch = 1.f - 0.18f * u * u;
        return {u * width * 0.5f * squash, v * height * 0.5f * pinch, 0};
    }
};

class DemoBob : public Component {
  public:
    void Update() override {
        float t = Time::time;
        transform->localPosition = {1.9f, 4.3f + 0.15f * std::sin(t * 3.f), -0.5f};
        transform->SetLocalEulerAngles({0, 0, 12.f * std::sin(t * 2.f)});
    }
};

// Fills the demo's bar over three seconds, again and again, and shows the amount.
class DemoBar : public Component {
  public:
    Ref<Image> fill;
    Ref<Text> label;

    void Update() override {
        // The remainder runs from 0 to 1 every three seconds and is mapped to 0.2 to 1, so the bar
        // restarts at a fifth, not empty. Halfway through, 0.5 * 0.8 + 0.2 shows as 60%.
        float amount = std::fmod(Time::time / 3.f, 1.f) * 0.8f + 0.2f;
        fill->fillAmount = amount;
        label->text = std::to_string(static_cast<int>(amount * 100)) + "%";
    }
};

// The interface layer: a title, a filling bar and a caption on a canvas over the world.
void AddInterface() {
    Canvas* canvas = UIFactory::CreateCanvas("DemoCanvas");
    Transform* root = canvas->transform;
    Text* title = UIFactory::CreateText("Title", root, {0, 527}, {750, 160}, "Gloop", 120);
    title->color = {0.55f, 0.25f, 0.6f, 1.f};
    title->alignment = TextAnchor::UpperCenter;
    auto frameSprite = Resources::LoadSprite("ProgressFrame");
    // White leaves a loaded picture in its own colours; the tint stands in when there is none. The
    // frame is 16 larger than the fill each way, leaving a border of 8 on every side.
    UIFactory::CreateImage("BarFrame", root, {0, -485}, {560, 64}, frameSprite,
                           frameSprite ? Color::white() : Color{1, 1, 1, 0.8f});
    auto fillSprite = Resources::LoadSprite("ProgressFill");
    Image* fill = UIFactory::CreateImage("BarFill", root, {0, -485}, {544, 48}, fillSprite,
                                         fillSprite ? Color::white() : Color{0.45f, 0.8f, 0.6f, 1.f});
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    Text* percent = UIFactory::CreateText("Percent", root, {0, -485}, {544, 48}, "", 36);
    percent->alignment = TextAnchor::MiddleCenter;
    Text* caption =
        UIFactory::CreateText("Caption", root, {0, -598}, {590, 110}, "Squish, stretch and play!", 40);
    caption->color = {0.35f, 0.3f, 0.45f, 1.f};
    caption->alignment = TextAnchor::MiddleCenter;
    // DemoBar uses both references unchecked in Update, so they are set right here, before a frame
    // can run.
    auto* bar = canvas->gameObject->AddComponent<DemoBar>();
    bar->fill = fill;
    bar->label = percent;
}

void AddCamera() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform->localPosition = {0, 0, -10};
    auto* camera = cam->AddComponent<Camera>();
    // This is half the visible height: 1334 / 200 = 6.67, so the view is 13.34 units high, the
    // figure AddBackground covers.
    camera->orthographicSize = kRefHeight / 200.f;  // 100 reference pixels per world unit
    camera->backgroundColor = {1.f, 0.94f, 0.96f, 1.f};
}

void AddBackground() {
    auto bg = Resources::LoadSprite("BgTable");
    if (!bg) return;
    GameObject* o = GameObject::Create("Background");
    o->transform->localPosition = {0, 0, 5};
    auto* r = o->AddComponent<SpriteRenderer>();
    r->sprite = bg;
    r->sortingOrder = -10;
    // Cover the portrait view whatever the picture's own size.
    float scale = std::max(7.5f / r->size().x, 13.34f / r->size().y);
    // The larger ratio on both axes keeps the proportions and lets the excess run past the edges:
    // a picture of 10 by 10 units gets max(0.75, 1.334) = 1.334.
    o->transform->localScale = {scale, scale, 1};
}

void AddSlime() {
    GameObject* o = GameObject::Create("DemoSlime");
    o->transform->localPosition = {0, -0.4f, 0};
    o->AddComponent<MeshFilter>();
    auto* r = o->AddComponent<MeshRenderer>();
    auto tex = Resources::LoadTexture("Classic3");
    r->material->mainTexture = tex ? tex : StripeTexture();
    // Added after the MeshFilter, because DemoWobble's Awake uses that component's mesh without a
    // check.
    o->AddComponent<DemoWobble>();
}

void AddSprite() {
    GameObject* o = GameObject::Create("DemoSprite");
    auto* r = o->AddComponent<SpriteRenderer>();
    auto s = Resources::LoadSprite("Strawberry");
    r->sprite = s ? s : DotSprite();
    r->sortingOrder = 5;
    // Scales the longer side to 1.6 units whichever picture was used: a 2 by 4 sprite gets 0.4. A
    // sprite of no size keeps scale 1 instead of dividing by zero.
    float side = std::max(r->size().x, r->size().y);
    o->transform->localScale = Vector3::one() * (side > 0 ? 1.6f / side : 1.f);
    o->AddComponent<DemoBob>();
}
}  // namespace

void BuildRenderDemoScene() {
    AddCamera();
    AddBackground();
    AddSlime();
    AddSprite();
    AddInterface();
}
