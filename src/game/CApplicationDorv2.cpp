#include "game/CApplicationDorv2.h"

CApplicationDorv2::~CApplicationDorv2() = default;
