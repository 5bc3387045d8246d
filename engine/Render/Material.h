#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Engine
{

// Shader property names as numeric ids: the same name gives the same id in every run.
class Shader
{
public:
    static constexpr int32_t PropertyToID(std::string_view name)
    {
        uint32_t hash = 2166136261u; // FNV-1a
        for (const char c : name)
            hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
        return static_cast<int32_t>(hash);
    }
};

// A material: a name and the values of its named float properties. Drawing reads them; a copy is
// an independent material with the same values.
class Material
{
public:
    explicit Material(std::string name = "Material") : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    bool HasProperty(int32_t id) const { return m_Floats.contains(id); }
    // 0 for a property the material does not have.
    float GetFloat(int32_t id) const
    {
        const auto it = m_Floats.find(id);
        return it == m_Floats.end() ? 0.0f : it->second;
    }
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetFloat(int32_t id, float value) { m_Floats[id] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }

private:
    std::string m_Name;
    std::unordered_map<int32_t, float> m_Floats;
};

} // namespace Engine
