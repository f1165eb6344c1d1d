/*
 * Declares the command that runs the knowledge menu until Escape.
 */
#pragma once

void knowledge_command();
