/*
 * Looks up the consume record by object id, then runs the subclass's grant at once or after
 * confirmation.
 */
#include "board/objects/consume/currency/SpecConsume.h"

#include "board/objects/CampObjectBase.h"
#include "core/Global.h"
#include "core/SRLog.h"
#include "data/specs/SpecManager.h"
#include "data/specs/objects/ConsumeSpec.h"

void SpecConsume::OnConsume(Callback<bool> onFinished) {
    const int objectID = HostObject()->ObjectID();
    const std::shared_ptr<ConsumeSpec> spec = Global::SpecMgr().TryGetConsumeSpec(objectID);
    if (!spec) {
        SRLog::LogErrorFormat(MissingSpecMessage(), objectID);
        return onFinished(true);
    }
    // The callback shares ownership of the record, which keeps it alive while the confirmation is
    // pending.
    const Callback<> grant{this, [this, spec, onFinished] { OnConsumeConfirmed(*spec, onFinished); }};
    if (IsConfirmed()) return ConfirmThen(grant);
    grant();
}
