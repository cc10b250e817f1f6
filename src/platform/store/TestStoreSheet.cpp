#include "platform/store/TestStoreSheet.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"

REGISTER_COMPONENT(TestStoreSheet);

void TestStoreSheet::Bind() {
    _product = Require<Label>("product");
    _price = Require<Label>("price");
    Require<Button>("buy")->OnClick.Add(this, [this] { _answer = Bought; });
    Require<Button>("cancel")->OnClick.Add(this, [this] { _answer = Cancelled; });
}

void TestStoreSheet::SetProduct(std::string_view title, std::string_view price) {
    _product->SetText(std::string(title));
    _price->SetText(std::string(price));
}
