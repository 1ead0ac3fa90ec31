#pragma once

#include "api/mail.h"
#include "platform/node.h"

namespace tulvex::mailbox {

/// Shows one mail with its gifts in `layer`, in place of what that holds.
void makeDetailView(App& app, Parent layer, const api::MailDetail& mail, Action onReceive);

}  // namespace tulvex::mailbox
