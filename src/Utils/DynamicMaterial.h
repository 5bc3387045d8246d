#pragma once

#include "engine/Core/Object.h"
#include "engine/Render/Color.h"
#include "engine/Render/Material.h"

#include <cstdint>
#include <memory>

namespace Engine
{
class Transform;
} // namespace Engine

namespace Ostrel
{

// Recolours one model (a ship's hull or sails) with a three-colour palette: the model's sprite
// renderers get a private copy of their shared material, and the palette goes into the copy as the
// hue, saturation, brightness and fade values of the palette-mask shader.
class DynamicMaterial
{
public:
    // The shader values of one palette colour.
    struct HSV
    {
        float Fade = 0.0f;
        float Hue = 0.0f;
        float Saturation = 0.0f;
        float Brightness = 0.0f;

        // Fade = 1 - alpha, Hue = (1 - h) * 360, Saturation = s * 2, Brightness = v * 2.
        static HSV FromColor(Engine::Color color);
        friend bool operator==(const HSV&, const HSV&) = default;
    };

    static constexpr int32_t ID_FADE_1 = Engine::Shader::PropertyToID("_MaskChannel_Fade_1");
    static constexpr int32_t ID_FADE_2 = Engine::Shader::PropertyToID("_MaskChannel_Fade_2");
    static constexpr int32_t ID_FADE_3 = Engine::Shader::PropertyToID("_MaskChannel_Fade_3");
    static constexpr int32_t ID_HUE_1 = Engine::Shader::PropertyToID("_ColorHSV_Hue_1");
    static constexpr int32_t ID_HUE_2 = Engine::Shader::PropertyToID("_ColorHSV_Hue_2");
    static constexpr int32_t ID_HUE_3 = Engine::Shader::PropertyToID("_ColorHSV_Hue_3");
    static constexpr int32_t ID_SATURATION_1 = Engine::Shader::PropertyToID("_ColorHSV_Saturation_1");
    static constexpr int32_t ID_SATURATION_2 = Engine::Shader::PropertyToID("_ColorHSV_Saturation_2");
    static constexpr int32_t ID_SATURATION_3 = Engine::Shader::PropertyToID("_ColorHSV_Saturation_3");
    static constexpr int32_t ID_BRIGHTNESS_1 = Engine::Shader::PropertyToID("_ColorHSV_Brightness_1");
    static constexpr int32_t ID_BRIGHTNESS_2 = Engine::Shader::PropertyToID("_ColorHSV_Brightness_2");
    static constexpr int32_t ID_BRIGHTNESS_3 = Engine::Shader::PropertyToID("_ColorHSV_Brightness_3");

    DynamicMaterial() = default;
    DynamicMaterial(Engine::Transform* transform, Engine::Material* sourceMaterial);
    // A copy recolours the same model with the same source, and makes its own private copy.
    DynamicMaterial(const DynamicMaterial& other);
    DynamicMaterial& operator=(const DynamicMaterial& other);
    ~DynamicMaterial();

    // Makes the private copy and puts it in place of the source in every material slot of every
    // sprite renderer under the model (inactive ones too); nothing when the copy exists already or
    // the source or the model is missing.
    void Initialize();
    // Writes the palette into the private copy; nothing before Initialize.
    void SetColors(Engine::Color color1, Engine::Color color2, Engine::Color color3);
    // Brings back the source's authored palette into the copy.
    void Reset();
    // Gives the renderers still holding the copy their source material back, then drops the copy.
    // The owner calls it from its destroy hook.
    void Discard();

    Engine::Material* Duplicate() const { return m_MaterialDuplicate.get(); }
    Engine::Material* SourceMaterial() const { return m_SourceMaterial; }

    // Converts and writes the three colours; nothing for nullptr.
    static void SetColorPalette(Engine::Material* material, Engine::Color color1, Engine::Color color2,
                                Engine::Color color3);
    static void SetColorPalette(Engine::Material* material, const HSV& hsv1, const HSV& hsv2,
                                const HSV& hsv3);
    // Reads the twelve palette values; false and zero records for nullptr.
    static bool GetDefaultColorPalette(const Engine::Material* material, HSV& hsv1, HSV& hsv2, HSV& hsv3);

private:
    void ReplaceInRenderers(Engine::Material* from, Engine::Material* to) const;

    Engine::WeakRef<Engine::Transform> m_Transform;
    Engine::Material* m_SourceMaterial = nullptr;
    std::unique_ptr<Engine::Material> m_MaterialDuplicate;
};

} // namespace Ostrel
