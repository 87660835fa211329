/*
 * Each handler writes its own fixed line to the debug log and changes nothing else.
 */
#include "ui/tutorial/MaskClick.h"

#include "platform/Log.h"

namespace ember {

void MaskClick::ClickButtonTest1() { platform::Log::Debug("ButtonTest1"); }
void MaskClick::ClickButtonTest2() { platform::Log::Debug("ButtonTest2"); }
void MaskClick::ClickButtonTest3() { platform::Log::Debug("ButtonTest3"); }

}  // namespace ember
