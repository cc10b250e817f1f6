/*
 * Names the kinds of system notice that can be opened and the finer reasons that go with an error
 * in the user data.
 */
#pragma once

#include "base/EnumNames.h"

NAMED_ENUM(E_SYSTEMNOTICE_TYPE, RETRY, RETRY_SECOND, SUPPORT, INVALID_PURCHASE, PURCHASE_FAIL, CONNECTION_LOST, EXIT,
           CloudBackupError, UserDataError, InsufficientCapacity, EventCouponError_NotCoupon,
           EventCouponError_DuplicateCoupon, EventCouponError_NoData, Oops, Store, Update, FacebookLike, FacebookLike_2,
           EventCouponError_NotSaved);
NAMED_ENUM(E_SYSTEMNOTICE_USERDATAERROR_TYPE, UNKNOWN, LOAD, SAVE, SAVE_DISKFULL);
