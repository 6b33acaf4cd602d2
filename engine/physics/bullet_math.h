#pragma once
// Conversions between the engine's maths types and Bullet's (only engine/physics includes this).
#include <btBulletDynamicsCommon.h>

#include "engine/core/types.h"

namespace vid {

inline btVector3 to_bt(vec3 v) { return {v.x, v.y, v.z}; }
inline vec3 to_vec3(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline btQuaternion to_bt(quat q) { return {q.x, q.y, q.z, q.w}; }
inline quat to_quat(const btQuaternion& q) { return quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }
inline btTransform to_bt(vec3 position, quat rotation) { return btTransform(to_bt(rotation), to_bt(position)); }

}  // namespace vid
