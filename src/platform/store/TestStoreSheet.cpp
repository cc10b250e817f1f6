/*
 * Shows a product for sale and keeps the player's choice in `_answer`, which callers read through
 * `Answer`. `Bind` looks up the controls that `SetProduct` fills, and a file-wide handle lets the
 * back key find the open sheet.
 */
#include "platform/store/TestStoreSheet.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"

REGISTER_COMPONENT(TestStoreSheet);

namespace {

/// The sheet on screen; the store asks for one purchase at a time.
Handle<TestStoreSheet> OpenSheet;

}  // namespace

bool TestStoreSheet::TakeBackKey() {
    // An answered sheet leaves the key alone, so a late press cannot turn `Bought` into
    // `Cancelled`.
    if (!OpenSheet || OpenSheet->_answer != Waiting) return false;
    OpenSheet->_cancel->Click();
    return true;
}

void TestStoreSheet::Bind() {
    _product = Require<Label>("product");
    _goods = Require<Label>("goods");
    _price = Require<Label>("price");
    Require<Button>("buy")->OnClick.Add(this, [this] { _answer = Bought; });
    _cancel = Require<Button>("cancel");
    _cancel->OnClick.Add(this, [this] { _answer = Cancelled; });
    OpenSheet = this;
}

void TestStoreSheet::SetProduct(std::string_view title, std::string_view description, std::string_view price) {
    _product->SetText(std::string(title));
    _goods->SetText(std::string(description));
    _goods->Object().SetActive(!description.empty());
    _price->SetText(std::string(price));
}
