#include "content/Content.h"

namespace yard {

void RegisterContent() {}

}  // namespace yard
