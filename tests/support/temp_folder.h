#pragma once

#include "drive/temp_folder.h"
