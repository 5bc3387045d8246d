#pragma once

#include <string>
#include <utility>

namespace Engine
{

// A font asset of the GUI texts (Label), by name. Drawing comes later.
class Font
{
public:
    explicit Font(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const { return m_Name; }

private:
    std::string m_Name;
};

// A font asset of the world-space text meshes (MeshText), by name.
class MeshFont
{
public:
    explicit MeshFont(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const { return m_Name; }

private:
    std::string m_Name;
};

} // namespace Engine
