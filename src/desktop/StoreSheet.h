// The test store's sheet: the product, its price, and the choice to buy or cancel.
#pragma once

#include "platform/PaymentMgr.h"
#include "platform/sdk/records/QKRecords.h"

namespace yard {

class SceneObject;

void BuildStoreSheet(SceneObject& root, const QKProduct& product, ProductType type);

}  // namespace yard
