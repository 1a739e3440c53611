// The test store: sells the game's products for nothing, and keeps the orders in the save.
#pragma once

#include "platform/sdk/records/QKResults.h"

namespace yard::DesktopStore {

/// The code of a purchase that the player called off.
inline constexpr int kCancelled = 30001;

/// A real store's bad days, for tests.
struct BadDays {
    /// The sheet comes up this many seconds after the request, as a phone's store may.
    float sheetDelaySeconds = 0;
    /// Every answer comes once more, a frame later.
    bool answersTwice = false;
    /// A success names its product but not its order.
    bool omitsOrderId = false;
    /// The sheet comes and goes, but no answer follows it, and nothing is bought.
    bool staysSilent = false;
    /// Answers hand back no payload, as a store that keeps none would.
    bool dropsPayload = false;
};
BadDays& Quirks();

/// Ids that the catalogue lacks are left out.
std::vector<QKProduct> Products(const std::vector<std::string>& productIds);
std::vector<QKOrder> Orders();
/// Shows the sheet for `asked`, whose payload every answer hands back. An order is stored in the frame that answers,
/// so it is saved with its goods or not at all.
void Offer(const QKProduct& asked, QKHandler<QKPaymentResult> answer);

}  // namespace yard::DesktopStore
