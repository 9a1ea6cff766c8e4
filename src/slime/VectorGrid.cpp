/*
 * Builds the slime's point grid and its mesh, advances both once a frame, and hands touches,
 * textures and decorations on to them. Start creates the mesh and calls InitGrid, whose steps run
 * in a fixed order: size, points, springs, mesh. From then on LateUpdate calls Step, which moves
 * the points in data_, writes them into m_Mesh and ends in FinishMesh. In plane mode a point's
 * index is also its vertex index, so the vertex count is compared with data_.count() before
 * anything is written through raw pointers.
 */
#include "slime/VectorGrid.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"
#include "slime/ResMgr.h"
#include "slime/SlimeController.h"
#include "slime/SlimeDecorations.h"
#include "state/SlimeDataManager.h"

void VectorGrid::Start() {
    if (!m_meshRenderer) m_meshRenderer = GetComponent<Renderer>();
    m_Mesh = std::make_shared<Mesh>();
    m_MeshName = gameObject->name + " Mesh";
    MeshFilter* filter = GetComponent<MeshFilter>();
    if (!filter) filter = gameObject->AddComponent<MeshFilter>();
    // The filter and the grid share this one mesh. BuildMesh clears and refills it instead of
    // replacing it, so a later rebuild needs no change here.
    filter->mesh = m_Mesh;
    InitGrid();
}

void VectorGrid::LateUpdate() {
    Step();
}

void VectorGrid::Step() {
    // Only the two size fields are compared, so a changed mode switch or screen size does not
    // rebuild by itself. InitGrid may choose another size than the one set: 40 x 40 in _QuestMode
    // becomes 30 x 30.
    if (data_.width() != m_GridWidth || data_.height() != m_GridHeight) InitGrid();
    const bool gate = SlimeController::SpringGateOpen();
    if (m_RenderMode == RenderMode::Plane && m_Mesh &&
        m_Mesh->vertices.size() == static_cast<size_t>(data_.count())) {
        // Springs, points and the mesh's vertices and colours in one sweep.
        Vector3 lo, hi;
        data_.Frame(gate, m_ColorRevertEnabled, m_ColorRevertDelay, m_ColorRevertSpeed, Time::time,
                    m_Mesh->vertices.data(), m_Mesh->colors.data(), lo, hi);
        // Lowest and highest corners become middle and half-size: x from -1.5 to 1.4 gives centre
        // -0.05 and extent 1.45.
        m_Mesh->bounds.center = (lo + hi) * 0.5f;
        m_Mesh->bounds.extents = (hi - lo) * 0.5f;
        FinishMesh();
        return;
    }
    // Springs add to the accelerations that the point pass then uses up and zeroes. In the other
    // order each pull would arrive a frame late.
    data_.SpringPass(gate);
    data_.PointPass(m_ColorRevertEnabled, m_ColorRevertDelay, m_ColorRevertSpeed, Time::time);
    UpdateMesh();
}

// ---- building ----

void VectorGrid::InitGrid() {
    CopyModeSwitches();
    // BuildPoints takes remainders by these spacings, and a remainder by zero is undefined.
    m_ThickLineSpacingX = std::max(m_ThickLineSpacingX, 1);
    m_ThickLineSpacingY = std::max(m_ThickLineSpacingY, 1);
    ChooseSize();
    BuildPoints();
    InitSprings();
    BuildMesh();
}

void VectorGrid::CopyModeSwitches() {
    SlimeController* c = _SlimeController ? _SlimeController->GetComponent<SlimeController>() : nullptr;
    if (!c) {
        Log::WarnOnce(
            "VectorGrid.controller." + gameObject->name,
            "VectorGrid '" + gameObject->name + "': no SlimeController, building a screen-sized grid");
        // Clearing the copies keeps a rebuild without a controller from reusing the size of an
        // earlier mode.
        _MySlimeMode = _QuestMode = _GuessSlimeMode = _SlimePaintMode = _ClassicMode = _QuestMenu =
            _SlimeMyImageMode = false;
        return;
    }
    _MySlimeMode = c->MySlimeMode;
    _QuestMode = c->QuestSlimeMode;
    _GuessSlimeMode = c->GuessSlimeGameplay;
    _SlimePaintMode = c->SlimePainterGameplay;
    _ClassicMode = c->ClassicSlimePlay;
    _QuestMenu = c->QuestMenuSlimePlay;
    _SlimeMyImageMode = c->SlimeMyImage;
}

void VectorGrid::ChooseSize() {
    // The first matching group wins: with both _QuestMode and _ClassicMode set the grid is 30 x
    // 30.
    if (_MySlimeMode || _QuestMode || _GuessSlimeMode) {
        m_GridWidth = 30, m_GridHeight = 30;
    } else if (_SlimePaintMode || _ClassicMode || _QuestMenu || _SlimeMyImageMode) {
        m_GridWidth = 55, m_GridHeight = 95;
    } else if (Screen::height > 0) {
        // Keeps the height and fits the width to the screen's shape. The product comes first
        // because this is integer division: 1080 x 1920 with 16 rows gives 17280 / 1920 = 9
        // columns, while 1080 / 1920 alone would be 0.
        m_GridWidth = Screen::width * m_GridHeight / Screen::height;
    }
    // The texture coordinates divide by width - 1 and height - 1: a thinner grid cannot be drawn.
    if (m_GridWidth < 2 || m_GridHeight < 2) {
        Log::WarnOnce("VectorGrid.size",
                      "VectorGrid: a grid needs at least 2 x 2 points; using 2 for the short side");
        // Raised in the fields themselves, since BuildPoints and the size test in Step read them.
        m_GridWidth = std::max(m_GridWidth, 2);
        m_GridHeight = std::max(m_GridHeight, 2);
    }
}

void VectorGrid::BuildPoints() {
    const int w = m_GridWidth, h = m_GridHeight;
    const float s = m_GridScale;
    // Resizing also empties the springs, the decoration references and the waiting pushes, so
    // InitSprings has to follow.
    data_.Resize(w, h);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            const bool thick = x % m_ThickLineSpacingX == 0 || y % m_ThickLineSpacingY == 0;
            VectorGridPoint p = m_VectorGridPoints(x, y);
            // Centred by half of w and h steps: 30 columns at scale 0.1 run from -1.5 to 1.4, with
            // column 15 at 0.
            p.Init({s * x - s * w * 0.5f, s * y - s * h * 0.5f, 0.f}, m_VectorGridPointMass,
                   m_VelocityDamping, thick ? m_ThickLineSpawnColor : m_ThinLineSpawnColor);
            // Shown white at first; the colour then eases towards the start colour.
            p.m_Color(Color::white());
        }
}

void VectorGrid::InitSprings() {
    using Type = VectorGridSpring::GridSpringType;
    if (m_LooseSpringInterval < 1) {
        Log::WarnOnce("VectorGrid.loose", "VectorGrid: m_LooseSpringInterval below 1, using 1");
        // The interval is a divisor below. At 1, each inner point gets its own anchor.
        m_LooseSpringInterval = 1;
    }
    const int w = data_.width(), h = data_.height();
    const float r = m_RestDistanceScalar;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) {
            VectorGridPoint p = m_VectorGridPoints(x, y);
            // Springs leaving p to the right and up are made later, when the loop reaches those
            // neighbours, so this reset cannot wipe a new one.
            for (int s = 0; s < VectorGridData::kSlots; ++s) p.m_GridSpring(s).Reset();
            p.m_Clamped(false);
            // Border points are either clamped, which makes the point pass skip their movement, or
            // tied to their own start position by a stiffer spring.
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                if (m_ClampEdges)
                    p.m_Clamped(true);
                else
                    p.ConnectTo(p, Type::OriginalPosition, m_EdgeSpringStiffness, m_EdgeSpringDamping, r);
            } else if (x % m_LooseSpringInterval == 0 || y % m_LooseSpringInterval == 0) {
                // With interval 3, point (3, 4) is anchored to its start position, while (4, 5) is
                // held only through its neighbours.
                p.ConnectTo(p, Type::OriginalPosition, m_LooseSpringStiffness, m_LooseSpringDamping, r);
            }
            // Linking back to the left and lower neighbour makes each link once: 30 x 30 points
            // get 29 * 30 = 870 springs in each direction.
            if (x > 0)
                m_VectorGridPoints(x - 1, y).ConnectTo(p, Type::Right, m_SpringStiffness, m_SpringDamping, r);
            if (y > 0)
                m_VectorGridPoints(x, y - 1).ConnectTo(p, Type::Up, m_SpringStiffness, m_SpringDamping, r);
        }
}

// ---- mesh ----

void VectorGrid::BuildMesh() {
    const int w = data_.width(), h = data_.height();
    m_Triangles.clear();
    m_UVs.clear();
    if (!m_Mesh) m_Mesh = std::make_shared<Mesh>();
    m_Mesh->Clear();
    // In Grid mode the mesh stays empty, so Step uses the separate passes and SlimeRenderer draws
    // nothing.
    if (m_RenderMode == RenderMode::Plane) {
        m_UVs.reserve(static_cast<size_t>(w) * h);
        // Columns outside, rows inside: the same order as data_.Index, which pairs each coordinate
        // with its vertex.
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                m_UVs.push_back({static_cast<float>(x) / (w - 1), static_cast<float>(y) / (h - 1)});
        m_Triangles.reserve(static_cast<size_t>(w - 1) * (h - 1) * 6);
        for (int x = 1; x < w; ++x)
            for (int y = 1; y < h; ++y) {
                // Corners run lower left, upper left, upper right, lower right. With 95 rows the
                // first cell is 0, 1, 96, 95, giving triangles 0 1 96 and 96 95 0.
                // VectorGridData::SurfaceNormal repeats this split and winding, and SlimeRenderer
                // finds folds by triangles wound against the rest, so change them together.
                const int a = data_.Index(x - 1, y - 1), b = data_.Index(x - 1, y), c = data_.Index(x, y),
                          d = data_.Index(x, y - 1);
                m_Triangles.insert(m_Triangles.end(), {a, b, c, c, d, a});
            }
        // WriteMesh fills both arrays through pointers and cannot grow them.
        m_Mesh->vertices.resize(static_cast<size_t>(data_.count()));
        m_Mesh->colors.resize(static_cast<size_t>(data_.count()));
        Vector3 lo, hi;
        data_.WriteMesh(m_Mesh->vertices.data(), m_Mesh->colors.data(), lo, hi);
        m_Mesh->uv = m_UVs;
        m_Mesh->triangles = m_Triangles;
    }
    m_Mesh->RecalculateBounds();
    m_Mesh->RecalculateNormals();
    m_Mesh->MarkChanged();
}

void VectorGrid::UpdateMesh() {
    if (!m_Mesh) return;
    // The triangle indices never change after BuildMesh, so the mesh keeps the ones it has.
    if (m_RenderMode == RenderMode::Plane && m_Mesh->vertices.size() == static_cast<size_t>(data_.count())) {
        Vector3 lo, hi;
        data_.WriteMesh(m_Mesh->vertices.data(), m_Mesh->colors.data(), lo, hi);
        m_Mesh->bounds.center = (lo + hi) * 0.5f;
        m_Mesh->bounds.extents = (hi - lo) * 0.5f;
    } else {
        m_Mesh->RecalculateBounds();
    }
    FinishMesh();
}

void VectorGrid::FinishMesh() {
    // Decorations move before the normals are recomputed, so with m_CalculateNormals on they turn
    // by the previous normals.
    if (m_RenderMode == RenderMode::Plane) MoveDecorations();
    if (m_CalculateNormals) m_Mesh->RecalculateNormals();
    m_Mesh->MarkChanged();
}

// Decorations ride 0.2 in front of their point and face away from the surface: along the mesh
// normals as last recomputed when the grid recomputes them every frame, otherwise along the
// normal at their own point (a few triangles each, instead of the whole mesh's normals).
void VectorGrid::MoveDecorations() {
    const auto& normals = m_Mesh->normals;
    for (int i : data_.decoratedPoints()) {
        GameObject* d = data_.effect[i].get();
        // An object can be gone while its index is still listed.
        if (!d) continue;
        d->transform->localPosition = Vector3{data_.px[i], data_.py[i], data_.pz[i]} + Vector3{0, 0, -0.2f};
        const bool meshNormals = m_CalculateNormals && static_cast<size_t>(i) < normals.size();
        const Vector3 n = meshNormals ? normals[static_cast<size_t>(i)] : data_.SurfaceNormal(i);
        // A zero normal gives no direction, so the decoration keeps its last rotation.
        if (n.sqrMagnitude() > 0) d->transform->SetRotation(Quaternion::LookRotation(-n));
    }
}

// ---- touches ----

// Every finger of every frame asks for this; a root grid keeps its inverse placement until it moves.
Vector3 VectorGrid::ToLocal(Vector3 scenePosition) const {
    const Transform& t = *transform;
    // A parent can move without changing this transform's local values, which the cache test below
    // compares, so a child grid is converted afresh each time.
    if (t.parent()) return t.InverseTransformPoint(scenePosition);
    if (!toLocalValid_ || t.localPosition != cachedPosition_ || !(t.localRotation == cachedRotation_) ||
        t.localScale != cachedScale_) {
        cachedPosition_ = t.localPosition, cachedRotation_ = t.localRotation, cachedScale_ = t.localScale;
        toLocal_ = t.worldToLocalMatrix();
        toLocalValid_ = true;
    }
    return toLocal_.MultiplyPoint3x4(scenePosition);
}

void VectorGrid::AddGridForce(Vector3 curPosition, Vector3 prePosition, float force, float radius,
                              Color color, bool hasColor) {
    if (data_.empty()) return;
    // The radius is not converted to grid space, and it is compared with the squared distance in
    // the plane: 0.25 reaches 0.5 units. AddGridColor squares its radius first, so there 0.25
    // reaches 0.25. The time stamped on the points starts the colour revert delay.
    data_.AddGridForce(ToLocal(curPosition), ToLocal(prePosition), force, radius, color, hasColor,
                       Time::time);
}

void VectorGrid::AddGridColor(Vector3 worldPosition, float /*force*/, float radius, Color color) {
    if (data_.empty()) return;
    data_.AddGridColor(ToLocal(worldPosition), radius, color);
}

void VectorGrid::Reset(Color color) {
    // Sizes come from the built grid, because m_GridWidth and m_GridHeight may have been changed
    // since. Springs stay as they are.
    const int w = data_.width(), h = data_.height();
    const float s = m_GridScale;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            m_VectorGridPoints(x, y).Init({s * x - s * w * 0.5f, s * y - s * h * 0.5f, 0.f},
                                          m_VectorGridPointMass, m_VelocityDamping, color);
}

// ---- pointer over the grid's collider (classic play) ----

void VectorGrid::OnMouseOver() {
    SlimeDataManager* holder = SlimeDataManager::instance.get();
    if (!holder || !holder->ClassicMode) return;
    SlimeController* c = _SlimeController ? _SlimeController->GetComponent<SlimeController>() : nullptr;
    if (c) c->ProgressBarLoading();
}

void VectorGrid::OnMouseExit() {
    // Cleared whatever the mode, with no test of ClassicMode as in OnMouseOver.
    SlimeDataManager::ClassicGamePlay = false;
}

// ---- surface ----

std::shared_ptr<Material> VectorGrid::SlimeMaterial() const {
    Renderer* r = m_meshRenderer.get();
    return r ? r->material : nullptr;
}

void VectorGrid::SetTexture(std::shared_ptr<Texture> tex) {
    // Without a renderer or material the call does nothing, and the texture is not remembered for
    // later.
    if (auto m = SlimeMaterial()) m->mainTexture = std::move(tex);
}

void VectorGrid::ChangeTexture(const std::string& strTexture) {
    SetTexture(ResMgr::GetTexture(strTexture));
}

void VectorGrid::ChangeMaterial(const std::string& strMaterial) {
    Renderer* r = m_meshRenderer.get();
    if (!r) return;
    // A missing material keeps the current one: drawing with none would hide the slime.
    if (auto m = ResMgr::GetMaterial(strMaterial)) r->material = m;
}

void VectorGrid::SetSlimeDecorationEffect(int nIndex, const std::string& DecorationPrefabName, bool fFull) {
    SlimeDecorations::Request r;
    // Only the sign of nIndex matters here: below 0 the request carries an empty Prefab, otherwise
    // the name alone picks the template.
    r.decoration = nIndex < 0 ? Prefab{} : ResMgr::GetDecorationTemplate(DecorationPrefabName);
    r.tries = 70, r.fFull = fFull, r.tint = true;
    SlimeDecorations::Place(*this, nIndex, r);
}

void VectorGrid::SetCurrentSlimeDecorationEffect(int nIndex, const std::string& DecorationPrefabName,
                                                 int DecorationNumberLength, bool fFull) {
    SlimeDecorations::Request r;
    r.decoration = nIndex < 0 ? Prefab{} : ResMgr::GetDecorationTemplate(DecorationPrefabName);
    // The caller sets the number of tries, a negative one counting as 0, and tint is off.
    r.tries = std::max(DecorationNumberLength, 0), r.fFull = fFull, r.tint = false;
    SlimeDecorations::Place(*this, nIndex, r);
}

void VectorGrid::SetEffect(int nIndex, bool fFull) {
    SlimeDecorations::Request r;
    if (nIndex >= 0) {
        r.decoration = ResMgr::GetTemplate("Effect");
        // The number picks the texture, 3 giving "effect3", while the template stays the same.
        // Below 0 both keep the request's defaults.
        r.texture = ResMgr::GetTexture("effect" + std::to_string(nIndex));
    }
    r.tries = 30, r.fFull = fFull, r.tint = true;
    SlimeDecorations::Place(*this, nIndex, r);
}

void VectorGrid::TavoDecorationEffect(int /*nIndex*/, const std::string& DecorationPrefabName,
                                      std::shared_ptr<Texture> /*MaterialTexture*/, bool fFull) {
    SlimeDecorations::Request r;
    r.decoration = ResMgr::GetDecorationTemplate(DecorationPrefabName);
    // The one request here that sets replace to false. Its index is passed as 0 because nIndex is
    // ignored.
    r.tries = 70, r.fFull = fFull, r.tint = false, r.replace = false;
    SlimeDecorations::Place(*this, 0, r);
}
