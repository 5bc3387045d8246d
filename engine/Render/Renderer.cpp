/*
 * Backs the renderer, sorting group and canvas setters that turn layer names into ids, keeping
 * only the id. It also answers from stored state whether a renderer was just drawn and which
 * camera a canvas uses.
 */
#include "engine/Render/Renderer.h"

#include "engine/Render/Camera.h"
#include "engine/Render/RenderPipeline.h"
#include "engine/Render/SortingLayer.h"

namespace Engine
{

// The last draw frame and order are left at their defaults, so a copy counts as not drawn until it
// is drawn itself.
Renderer::Renderer(const Renderer& other)
    : RenderComponent(other), m_SharedMaterials(other.m_SharedMaterials),
      m_SortingLayerId(other.m_SortingLayerId), m_SortingOrder(other.m_SortingOrder),
      m_MaskInteraction(other.m_MaskInteraction)
{
}

std::string Renderer::SortingLayerName() const
{
    return SortingLayer::IDToName(m_SortingLayerId);
}

void Renderer::SetSortingLayerName(std::string_view name)
{
    m_SortingLayerId = SortingLayer::NameToID(name);
}

void Renderer::SetSharedMaterial(Material* material)
{
    if (m_SharedMaterials.empty())
        m_SharedMaterials.push_back(material);
    else
        m_SharedMaterials.front() = material;
}

bool Renderer::IsVisible() const
{
    // Before the first frame both numbers are 0, so without the first test a renderer never drawn
    // would count as visible.
    return m_LastDrawFrame != 0 && m_LastDrawFrame == RenderPipeline::LastFrame();
}

void SortingGroup::SetSortingLayerName(std::string_view name)
{
    m_SortingLayerId = SortingLayer::NameToID(name);
}

void CanvasNode::SetSortingLayerName(std::string_view name)
{
    m_SortingLayerId = SortingLayer::NameToID(name);
}

void CanvasNode::SetWorldCamera(Camera* camera)
{
    m_WorldCamera = camera;
}

const Camera* CanvasNode::DrawingCamera() const
{
    // World and overlay canvases both get nullptr here, so a caller needs the mode to tell them
    // apart.
    if (m_RenderMode != RenderMode::ScreenSpaceCamera)
        return nullptr;
    const Camera* camera = m_WorldCamera.Get();
    return camera != nullptr && camera->IsActiveAndEnabled() ? camera : nullptr;
}

} // namespace Engine
