// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailingDisk.h"

#include <fcntl.h>
#include <fnmatch.h>

#include <utility>

// Sorts file calls by kind and path, and builds hooks that answer a call with 0 to let it go on or
// with an error number to fail it. The predicates pick the calls, and the hooks carry what they
// need with them.
bool IsCall(const TCallSite& site, TCall call, const std::string& pattern) {
    return site.Call == call && ::fnmatch(pattern.c_str(), std::string(site.Path).c_str(), 0) == 0;
}

bool CreatesFile(const TCallSite& site) {
    return site.Call == TCall::OpenAt && (site.Flags & O_CREAT);
}

bool ChangesFolder(const TCallSite& site) {
    return CreatesFile(site) || site.Call == TCall::RenameAt || site.Call == TCall::LinkAt ||
           site.Call == TCall::UnlinkAt || site.Call == TCall::MkdirAt;
}

TCallHook FailingCalls(std::vector<TCallFault> faults) {
    // The hook owns the faults, so it does not depend on the caller's list.
    return [faults = std::move(faults)](const TCallSite& site) {
        for (const TCallFault& fault : faults)
            if (IsCall(site, fault.Call, fault.Pattern)) return fault.Error;
        return 0;
    };
}

TCallHook FailingCallNumber(int number, int error, std::string& failed) {
    failed.clear();
    // The hook writes to the caller's string, which must outlive it.
    return [number, error, &failed, calls = 0](const TCallSite& site) mutable {
        // Counts on after the failure: with number 2, calls 0 and 1 go on, the third fails and
        // later ones go on again.
        if (calls++ != number) return 0;
        failed = CallName(site.Call) + (" " + std::string(site.Path));
        return error;
    };
}

TCallHook RefusingChanges(int error) {
    return [error](const TCallSite& site) { return ChangesFolder(site) ? error : 0; };
}
