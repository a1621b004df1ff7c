#pragma once

// Makes the chat elements, bubbles and task effects known to scene and
// template files.
void RegisterLevelChatComponentTypes();
