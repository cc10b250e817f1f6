#pragma once

#include <map>
#include <string>
#include <vector>

class Driver;

/// A player who also pays. At random moments it buys, by pointer, what the game offers for money (a diamond pack in
/// the shop, the diamond pass's premium pass, the event camp's one-time offer, the starter pack) and answers the
/// store's sheet as chance has it: paid, cancelled, declined, or paid later. It notes what each payment brought, and
/// in the end holds the save against the store's ledger.
class Spender {
public:
    explicit Spender(Driver& driver);

    /// Buys now when a purchase is due and one is on offer, or claims a payment that came late; false when it did
    /// nothing.
    bool Act();
    /// Starts the game again and compares its save with the ledger: every paid purchase is in the purchase history
    /// once, none is left open, and each brought what its product pays. It throws on any difference.
    void Audit();

private:
    enum class Kind { Pack, Pass, Offer, Starter };

    /// What a payment can change, as the game holds it.
    struct Holdings {
        int diamonds = 0;
        /// Objects by id: on the board, in bubbles and waiting in the reward queue.
        std::map<int, int> goods;
        bool premiumPass = false;
        bool offerBought = false;
        bool starterBought = false;
    };

    /// What one paid purchase brought.
    struct Receipt {
        std::string transaction;
        std::string product;
        int diamonds = 0;
        std::map<int, int> goods;
    };

    /// What a product pays, from the design tables.
    struct Payout {
        Kind kind = Kind::Pack;
        int diamonds = 0;
        std::map<int, int> goods;
    };

    std::vector<Kind> Offered();
    void Buy(Kind kind);
    /// Opens what sells the kind and taps its buy button; false when it found no way to.
    bool TapBuy(Kind kind);
    bool CompleteLate();
    /// Waits for the store's answer and what the game shows after it, and books a payment that came.
    void Settle(const Holdings& before, std::size_t ledgerBefore);
    void Book(const std::string& transaction, const std::string& product, const Holdings& before);
    void LeavePopups();
    Holdings Hold();
    static Payout PayoutOf(const std::string& product);
    bool TapShown(const std::string& path);
    double Now();

    Driver& _driver;
    /// When the next purchase is due, in seconds of play.
    double _dueAt;
    /// A payment that the store holds back, and when it comes.
    struct Late {
        std::string transaction;
        std::string product;
        double at = 0;
    };

    std::vector<Late> _late;
    /// The ledger's length when this player began: what came before was bought by an earlier one.
    std::size_t _boughtBefore;
    std::vector<Receipt> _receipts;
    std::vector<std::string> _faults;
};
