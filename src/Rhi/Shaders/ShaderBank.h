#pragma once

// The program's compiled shaders, serialised QShader packages (.qsb) stored
// plainly in the resources under ":/rhi/shaders", keyed by cache index.

#include <QByteArray>
#include <QString>

namespace ShaderBank {
inline constexpr int kNumShaders = 49;

// The resource path of an index's package; empty for an index without a shader.
QString resourcePath(int index);
// The serialised bytes of an index's shader; empty when there is none.
QByteArray serializedShader(int index);
}
