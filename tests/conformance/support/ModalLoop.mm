#include "ModalLoop.h"

NSTimer *startModalPanelTimer(Class target, SEL selector)
{
    NSTimer *timer = [[NSTimer timerWithTimeInterval:0.05 target:target selector:selector userInfo:nil
                                             repeats:YES] retain];
    [[NSRunLoop currentRunLoop] addTimer:timer forMode:NSModalPanelRunLoopMode];
    return timer;
}

void stopModalPanelTimer(NSTimer *&timer)
{
    [timer invalidate];
    [timer release];
    timer = nil;
}

NSOpenPanel *runningOpenPanel()
{
    NSWindow *window = [NSApp modalWindow];
    return [window isKindOfClass:[NSOpenPanel class]] ? static_cast<NSOpenPanel *>(window) : nil;
}

void wakeModalLoop()
{
    [NSApp postEvent:[NSEvent otherEventWithType:NSApplicationDefined
                                        location:NSZeroPoint
                                   modifierFlags:0
                                       timestamp:0
                                    windowNumber:0
                                         context:nil
                                         subtype:0
                                           data1:0
                                           data2:0]
             atStart:NO];
}

void abortModalRun()
{
    [NSApp abortModal];
    wakeModalLoop();
}
