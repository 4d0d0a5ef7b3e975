// The scrolling graph's sampler as the form's end and the library's end see it.
#pragma once

// Stops the sampler as GraphStopSetVal does, but writes no result (the form's window is being destroyed).
void StopGraphSampler();

// On unload: stops the sampler and destroys the window its timer runs on, so nothing of it outlives the code.
void EndGraphSamplerOnUnload();
