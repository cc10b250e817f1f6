#include "shop/offers/ModuleBlackFriday.h"

#include "board/engine/CampModuleRegistry.h"

REGISTER_CAMP_MODULE(ModuleBlackFriday, BlackFriday);

BlackFridayKind ModuleBlackFriday::KindOfStoreRecord(int record) {
    switch (record) {
        case 1301: return BlackFridayKind::BF_1;
        case 1302: return BlackFridayKind::BF_2;
        case 1303: return BlackFridayKind::BF_3;
        default: return BlackFridayKind::None;
    }
}
