/*
 * Gives one model its own clone of a shared material, writes a three-colour palette into it and
 * later hands the original back. Initialize clones the source and swaps the clone into the
 * renderers, SetColors and Reset write to the clone, and Discard swaps the source back before
 * freeing it. The clone pointer doubles as the state flag: while it is null, SetColors, Reset and
 * Discard do nothing. Each colour passes through HSV::FromColor and ends as four floats stored
 * under the property ids of one PALETTE row.
 */
#include "Utils/DynamicMaterial.h"

#include "engine/Core/GameObject.h"
#include "engine/Render/SpriteRenderer.h"

#include <algorithm>

namespace Ostrel
{

namespace
{

// The four shader properties of each palette colour.
struct PaletteIds
{
    int32_t Fade;
    int32_t Hue;
    int32_t Saturation;
    int32_t Brightness;
};

// The row index is the palette slot and the values follow the field order of PaletteIds, so two
// swapped entries would still compile but send, say, a hue to the fade property.
constexpr PaletteIds PALETTE[3] = {
    {DynamicMaterial::ID_FADE_1, DynamicMaterial::ID_HUE_1, DynamicMaterial::ID_SATURATION_1,
     DynamicMaterial::ID_BRIGHTNESS_1},
    {DynamicMaterial::ID_FADE_2, DynamicMaterial::ID_HUE_2, DynamicMaterial::ID_SATURATION_2,
     DynamicMaterial::ID_BRIGHTNESS_2},
    {DynamicMaterial::ID_FADE_3, DynamicMaterial::ID_HUE_3, DynamicMaterial::ID_SATURATION_3,
     DynamicMaterial::ID_BRIGHTNESS_3},
};

void Write(Engine::Material& material, const PaletteIds& ids, const DynamicMaterial::HSV& hsv)
{
    material.SetFloat(ids.Fade, hsv.Fade);
    material.SetFloat(ids.Hue, hsv.Hue);
    material.SetFloat(ids.Saturation, hsv.Saturation);
    material.SetFloat(ids.Brightness, hsv.Brightness);
}

DynamicMaterial::HSV Read(const Engine::Material& material, const PaletteIds& ids)
{
    // The braces fill HSV in declaration order, so these reads must stay in the order Fade, Hue,
    // Saturation, Brightness.
    return {material.GetFloat(ids.Fade), material.GetFloat(ids.Hue), material.GetFloat(ids.Saturation),
            material.GetFloat(ids.Brightness)};
}

} // namespace

DynamicMaterial::HSV DynamicMaterial::HSV::FromColor(Engine::Color color)
{
    float h = 0.0f;
    float s = 0.0f;
    float v = 0.0f;
    Engine::Color::RGBToHSV(color, h, s, v);
    // With h 0.25, s 0.5, v 1 and alpha 1 this gives fade 0, hue 270, saturation 1 and brightness
    // 2.
    return {1.0f - color.a, (1.0f - h) * 360.0f, s * 2.0f, v * 2.0f};
}

DynamicMaterial::DynamicMaterial(Engine::Transform* transform, Engine::Material* sourceMaterial)
    : m_Transform(transform), m_SourceMaterial(sourceMaterial)
{
}

// The clone pointer stays null, so the new object touches no renderer until its own Initialize
// runs.
DynamicMaterial::DynamicMaterial(const DynamicMaterial& other)
    : m_Transform(other.m_Transform), m_SourceMaterial(other.m_SourceMaterial)
{
}

DynamicMaterial& DynamicMaterial::operator=(const DynamicMaterial& other)
{
    if (this != &other)
    {
        // Discard needs the old model and source to undo the swap, so it runs before both are
        // overwritten. The self-assignment test keeps an object from dropping its own clone.
        Discard();
        m_Transform = other.m_Transform;
        m_SourceMaterial = other.m_SourceMaterial;
    }
    return *this;
}

// Only frees the copy: while the model is being torn down its renderers must not be visited. The
// owner calls Discard from its destroy hook, while the model is whole.
DynamicMaterial::~DynamicMaterial() = default;

void DynamicMaterial::Initialize()
{
    if (m_MaterialDuplicate != nullptr || m_SourceMaterial == nullptr || !m_Transform)
        return;
    m_MaterialDuplicate = std::make_unique<Engine::Material>(*m_SourceMaterial);
    ReplaceInRenderers(m_SourceMaterial, m_MaterialDuplicate.get());
}

void DynamicMaterial::SetColors(Engine::Color color1, Engine::Color color2, Engine::Color color3)
{
    if (m_MaterialDuplicate != nullptr)
        SetColorPalette(m_MaterialDuplicate.get(), color1, color2, color3);
}

void DynamicMaterial::Reset()
{
    HSV hsv[3];
    // The source already holds shader values, so they go to the HSV overload without a second
    // conversion.
    if (m_MaterialDuplicate != nullptr && GetDefaultColorPalette(m_SourceMaterial, hsv[0], hsv[1], hsv[2]))
        SetColorPalette(m_MaterialDuplicate.get(), hsv[0], hsv[1], hsv[2]);
}

void DynamicMaterial::Discard()
{
    if (m_MaterialDuplicate == nullptr)
        return;
    // Renderers must never point at a destroyed material.
    ReplaceInRenderers(m_MaterialDuplicate.get(), m_SourceMaterial);
    m_MaterialDuplicate.reset();
}

void DynamicMaterial::ReplaceInRenderers(Engine::Material* from, Engine::Material* to) const
{
    const Engine::Transform* root = m_Transform.Get();
    // The model may be gone by now; Discard then still frees the clone.
    if (root == nullptr)
        return;
    for (Engine::SpriteRenderer* renderer :
         root->GetGameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
    {
        // The list is a local copy, so the swap takes effect only through SetSharedMaterials.
        // Slots holding other materials keep their content and position.
        std::vector<Engine::Material*> slots = renderer->SharedMaterials();
        std::replace(slots.begin(), slots.end(), from, to);
        renderer->SetSharedMaterials(std::move(slots));
    }
}

void DynamicMaterial::SetColorPalette(Engine::Material* material, Engine::Color color1, Engine::Color color2,
                                      Engine::Color color3)
{
    SetColorPalette(material, HSV::FromColor(color1), HSV::FromColor(color2), HSV::FromColor(color3));
}

void DynamicMaterial::SetColorPalette(Engine::Material* material, const HSV& hsv1, const HSV& hsv2,
                                      const HSV& hsv3)
{
    if (material == nullptr)
        return;
    Write(*material, PALETTE[0], hsv1);
    Write(*material, PALETTE[1], hsv2);
    Write(*material, PALETTE[2], hsv3);
}

bool DynamicMaterial::GetDefaultColorPalette(const Engine::Material* material, HSV& hsv1, HSV& hsv2,
                                             HSV& hsv3)
{
    if (material == nullptr)
    {
        hsv1 = hsv2 = hsv3 = HSV{};
        return false;
    }
    hsv1 = Read(*material, PALETTE[0]);
    hsv2 = Read(*material, PALETTE[1]);
    hsv3 = Read(*material, PALETTE[2]);
    return true;
}

} // namespace Ostrel
