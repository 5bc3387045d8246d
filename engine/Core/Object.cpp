/*
 * Gives each object its id, name and liveness token, and passes destroy requests on to the virtual
 * RequestDestroy.
 */
#include "engine/Core/Object.h"

namespace Engine
{

namespace
{
int32_t NextInstanceId()
{
    // Incremented before use, so the first object gets id 1 and 0 stays unused.
    static int32_t last = 0;
    return ++last;
}
} // namespace

Object::Object(std::string name)
    : m_InstanceId(NextInstanceId()), m_Name(std::move(name)), m_LifeToken(std::make_shared<const int32_t>(0))
{
}

Object::Object(const Object& other) : Object(other.m_Name) {}

Object::~Object() = default;

void Object::Destroy(Object* object)
{
    if (object != nullptr)
        object->RequestDestroy(false);
}

void Object::DestroyImmediate(Object* object)
{
    if (object != nullptr)
        object->RequestDestroy(true);
}

} // namespace Engine
