<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RuvPRI_LoopbackSchemeBase</name>
    <message>
        <source>ISDN_PRI board_1</source>
        <translation>ISDN_PRI板_1</translation>
    </message>
    <message>
        <source>TrunkBoard(Network Side)</source>
        <translation>中继板(网络侧)</translation>
    </message>
    <message>
        <source>Fiber VirtualTrunkBoard(Network Side)</source>
        <translation>光纤虚拟中继板(网络侧)</translation>
    </message>
    <message>
        <source>Fiber_0 VirtualTrunkBoard(Network Side)</source>
        <translation>光纤_0虚拟中继板(网络侧)</translation>
    </message>
    <message>
        <source>Fiber_1 VirtualTrunkBoard(Network Side)</source>
        <translation>光纤_1虚拟中继板(网络侧)</translation>
    </message>
    <message>
        <source>Error: Network side configure span[%1.%2] failure [%3]!</source>
        <translation>错误：网络侧配置中继[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: Network side active span[%1.%2] failure [%3]!</source>
        <translation>错误：网络侧激活中继[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: Network side add d_channle[%1.%2] failure [%3]!</source>
        <translation>错误：网络侧添加D通道[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: Network side active d_channle[%1.%2] failure [%3]!</source>
        <translation>错误：网络侧激活D通道[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: Fiber interface%1 network side add d_channle[%2.%3] failure [%4]!</source>
        <translation>错误：光纤接口%1网络侧添加D通道[%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Error: Fiber interface%1 network side active d_channle[%2.%3] failure [%4]!</source>
        <translation>错误：光纤接口%1网络侧激活D通道[%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>ISDN_PRI board_2</source>
        <translation>ISDN_PRI板_2</translation>
    </message>
    <message>
        <source>TrunkBoard(Userwork Side)</source>
        <translation>中继板(用户侧)</translation>
    </message>
    <message>
        <source>Fiber VirtualTrunkBoard(Userwork Side)</source>
        <translation>光纤虚拟中继板(用户侧)</translation>
    </message>
    <message>
        <source>Fiber_0 VirtualTrunkBoard(Userwork Side)</source>
        <translation>光纤_0虚拟中继板(用户侧)</translation>
    </message>
    <message>
        <source>Fiber_1 VirtualTrunkBoard(Userwork Side)</source>
        <translation>光纤_1虚拟中继板(用户侧)</translation>
    </message>
    <message>
        <source>Error: User side configure span[%1.%2] failure [%3]!</source>
        <translation>错误：用户侧配置中继[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: User side active span[%1.%2] failure [%3]!</source>
        <translation>错误：用户侧激活中继[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: User side add d_channle[%1.%2] failure [%3]</source>
        <translation>错误：用户侧添加D通道[%1.%2]失败 [%3]</translation>
    </message>
    <message>
        <source>Error: User side add d_channle[%1.%2] failure [%3]!</source>
        <translation>错误：用户侧添加D通道[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: User side active d_channle[%1.%2] failure [%3]!</source>
        <translation>错误：用户侧激活D通道[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: Fiber interface%1 user side add d_channle[%2.%3] failure [%4]!</source>
        <translation>错误：光纤接口%1用户侧添加D通道[%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Error: Fiber interface%1 user side active d_channle[%2.%3] failure [%4]!</source>
        <translation>错误：光纤接口%1用户侧激活D通道[%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>PRI-E1 Scheme1</source>
        <translation>PRI-E1方案1</translation>
    </message>
    <message>
        <source>Info: Success !</source>
        <translation>信息：成功！</translation>
    </message>
</context>
<context>
    <name>RuvPRI_Scheme</name>
    <message>
        <source>PRI-E1 Scheme2</source>
        <translation>PRI-E1方案2</translation>
    </message>
    <message>
        <source>ISDN-PRI board</source>
        <translation>ISDN-PRI板</translation>
    </message>
    <message>
        <source>User Side</source>
        <translation>用户侧</translation>
    </message>
    <message>
        <source>Network Side</source>
        <translation>网络侧</translation>
    </message>
    <message>
        <source>TrunkBoard</source>
        <translation>中继板</translation>
    </message>
    <message>
        <source>Fiber Virtual TrunkBoard</source>
        <translation>光纤虚拟中继板</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Error: Configure span[%1.%2] failure [%3]!</source>
        <translation>错误：配置中继[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: Active span[%1.%2] failure [%3]!</source>
        <translation>错误：激活中继[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: Add d_channle[%1.%2] failure [%3]!</source>
        <translation>错误：添加D通道[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: Active d_channle[%1.%2] failure [%3]!</source>
        <translation>错误：激活D通道[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: Fiber interface0 add d_channle[%1.%2] failure [%3]!</source>
        <translation>错误：光纤接口0添加D通道[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: Fiber interface0 active d_channle[%1.%2] failure [%3]!</source>
        <translation>错误：光纤接口0激活D通道[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Info: Success !</source>
        <translation>信息：成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7BrdSignalStackSchemeConfigWidget</name>
    <message>
        <source>SS7-E1 Scheme2</source>
        <translation>SS7-E1方案2</translation>
    </message>
    <message>
        <source>SS7 Board</source>
        <translation>SS7板</translation>
    </message>
    <message>
        <source>OPC</source>
        <translation>源信令点</translation>
    </message>
    <message>
        <source>DPC</source>
        <translation>目的信令点</translation>
    </message>
    <message>
        <source>Base CIC</source>
        <translation>起始CIC</translation>
    </message>
    <message>
        <source>RUV Node#</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>Board#</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>Span#</source>
        <translation>中继号</translation>
    </message>
    <message>
        <source>CH</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>DPC Length</source>
        <translation>信令点长度</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链路</translation>
    </message>
    <message>
        <source>SpanBoard</source>
        <translation>中继板</translation>
    </message>
    <message>
        <source>Fiber Virtual SpanBoard</source>
        <translation>光纤虚拟中继板</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Error: set node[%1] trunk board[%2] span[%3] E1 failure [%4]!</source>
        <translation>错误：设置节点[%1]中继板[%2]中继[%3] E1失败 [%4]！</translation>
    </message>
    <message>
        <source>Info: successful !</source>
        <translation>信息：成功！</translation>
    </message>
</context>
<context>
    <name>RuvSS7LoopBackSchemeBase</name>
    <message>
        <source>SS7 Borad_1</source>
        <translation>SS7板_1</translation>
    </message>
    <message>
        <source>OPC_1</source>
        <translation>源信令点_1</translation>
    </message>
    <message>
        <source>DPC_1</source>
        <translation>目的信令点_1</translation>
    </message>
    <message>
        <source>Base CIC_1</source>
        <translation>起始CIC_1</translation>
    </message>
    <message>
        <source>RUV Node#_1</source>
        <translation>RUV节点号_1</translation>
    </message>
    <message>
        <source>Borad#_1</source>
        <translation>板号_1</translation>
    </message>
    <message>
        <source>Span#_1</source>
        <translation>中继号_1</translation>
    </message>
    <message>
        <source>CH_1</source>
        <translation>时隙_1</translation>
    </message>
    <message>
        <source>SS7 Borad_2</source>
        <translation>SS7板_2</translation>
    </message>
    <message>
        <source>OPC_2</source>
        <translation>源信令点_2</translation>
    </message>
    <message>
        <source>DPC_2</source>
        <translation>目的信令点_2</translation>
    </message>
    <message>
        <source>Base CIC_2</source>
        <translation>起始CIC_2</translation>
    </message>
    <message>
        <source>RUV Node#_2</source>
        <translation>RUV节点号_2</translation>
    </message>
    <message>
        <source>Borad#_2</source>
        <translation>板号_2</translation>
    </message>
    <message>
        <source>Span#_2</source>
        <translation>中继号_2</translation>
    </message>
    <message>
        <source>CH_2</source>
        <translation>时隙_2</translation>
    </message>
    <message>
        <source>SS7-E1 Scheme1</source>
        <translation>SS7-E1方案1</translation>
    </message>
    <message>
        <source>Link_1</source>
        <translation>链路_1</translation>
    </message>
    <message>
        <source>Link_2</source>
        <translation>链路_2</translation>
    </message>
    <message>
        <source>SpanBoard</source>
        <translation>中继板</translation>
    </message>
    <message>
        <source>Fiber0 Virtual SpanBoard</source>
        <translation>光纤0虚拟中继板</translation>
    </message>
    <message>
        <source>Fiber Virtual SpanBoard</source>
        <translation>光纤虚拟中继板</translation>
    </message>
    <message>
        <source>Fiber1 Virtual SpanBoard</source>
        <translation>光纤1虚拟中继板</translation>
    </message>
    <message>
        <source>DPC Length</source>
        <translation>信令点长度</translation>
    </message>
    <message>
        <source>Error: Configure node[%1] trunk board[%2] span[%3] E1 failure [%4]!</source>
        <translation>错误：配置节点[%1]中继板[%2]中继[%3] E1失败 [%4]！</translation>
    </message>
    <message>
        <source>Error: Failed to get fiber interface information [%1]</source>
        <translation>错误：获取光纤接口信息失败 [%1]</translation>
    </message>
    <message>
        <source>Info: successful !</source>
        <translation>信息：成功！</translation>
    </message>
</context>
<context>
    <name>RuvSchemeDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error: read node[%1] boards failure [%2]!</source>
        <translation>错误：读取节点[%1]单板失败 [%2]!</translation>
    </message>
</context>
<context>
    <name>RuvSchemeSteps</name>
    <message>
        <source>Error: set stack[%1] failure [%2]!</source>
        <translation>错误：设置协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Error: set link set[%1.%2] failure [%3]!</source>
        <translation>错误：设置链路集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: set link[%1.%2.%3] failure [%4]!</source>
        <translation>错误：设置链路[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Error: set route set[%1.%2] failure [%3]!</source>
        <translation>错误：设置路由集[%1.%2]失败 [%3]！</translation>
    </message>
    <message>
        <source>Error: set route[%1.%2.%3] failure [%4]!</source>
        <translation>错误：设置路由[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Error: set cic group[%1.%2.%3] failure [%4]!</source>
        <translation>错误：设置CIC群[%1.%2.%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Error: activate stack[%1] failure [%2]!</source>
        <translation>错误：激活协议栈[%1]失败 [%2]！</translation>
    </message>
    <message>
        <source>Error: active node[%1] trunk board[%2] span[%3]failure [%4]!</source>
        <translation>错误：激活节点[%1]中继板[%2]中继[%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Error: configure node[%1] virtual trunk board[%2] low path[%3] failure [%4]!</source>
        <translation>错误：配置节点[%1]虚拟中继板[%2]低阶通道[%3]失败 [%4]！</translation>
    </message>
    <message>
        <source>Error: deactivate node[%1] trunk board[%2] span[%3] failure [%4]!</source>
        <translation>错误：去激活节点[%1]中继板[%2]中继[%3]失败 [%4]!</translation>
    </message>
    <message>
        <source>Error: deactivate node[%1] fibre[%2] low path[%3] failure [%4]!</source>
        <translation>错误：去激活节点[%1]光纤[%2]低阶通道[%3]失败 [%4]!</translation>
    </message>
    <message>
        <source>Error: read node[%1] fibre board information failure [%2]!</source>
        <translation>错误：读取节点[%1]光纤板信息失败 [%2]!</translation>
    </message>
    <message>
        <source>Error: not every step of the scheme was done!</source>
        <translation>错误：方案的步骤未全部完成！</translation>
    </message>
    <message>
        <source>node[%1] fibre board information</source>
        <translation>节点[%1]光纤板信息</translation>
    </message>
    <message>
        <source>fibre interface[%1]</source>
        <translation>光纤接口[%1]</translation>
    </message>
    <message>
        <source>the fibre board has no such fibre interface</source>
        <translation>光纤板没有该光纤接口</translation>
    </message>
    <message>
        <source>span(%1.%2.%3) deactivation</source>
        <translation>中继(%1.%2.%3)去激活</translation>
    </message>
    <message>
        <source>span(%1.%2.%3) E1 configuration</source>
        <translation>中继(%1.%2.%3)E1配置</translation>
    </message>
    <message>
        <source>span(%1.%2.%3) activation</source>
        <translation>中继(%1.%2.%3)激活</translation>
    </message>
    <message>
        <source>low path(%1.%2.%3) deactivation</source>
        <translation>低阶通道(%1.%2.%3)去激活</translation>
    </message>
    <message>
        <source>low path(%1.%2.%3) activation</source>
        <translation>低阶通道(%1.%2.%3)激活</translation>
    </message>
    <message>
        <source>SS7[%1:%2] stack[%3]</source>
        <translation>SS7[%1:%2]协议栈[%3]</translation>
    </message>
    <message>
        <source>SS7[%1:%2] link set[%3.%4]</source>
        <translation>SS7[%1:%2]链路集[%3.%4]</translation>
    </message>
    <message>
        <source>SS7[%1:%2] link[%3.%4.%5]</source>
        <translation>SS7[%1:%2]链路[%3.%4.%5]</translation>
    </message>
    <message>
        <source>SS7[%1:%2] route set[%3.%4]</source>
        <translation>SS7[%1:%2]路由集[%3.%4]</translation>
    </message>
    <message>
        <source>SS7[%1:%2] route[%3.%4.%5]</source>
        <translation>SS7[%1:%2]路由[%3.%4.%5]</translation>
    </message>
    <message>
        <source>SS7[%1:%2] cic group[%3.%4]</source>
        <translation>SS7[%1:%2]CIC群[%3.%4]</translation>
    </message>
    <message>
        <source>SS7[%1:%2] stack[%3] activation</source>
        <translation>SS7[%1:%2]协议栈[%3]激活</translation>
    </message>
    <message>
        <source>PRI[%1:%2] D-Channel(%3.%4.%5)</source>
        <translation>PRI[%1:%2]D通道(%3.%4.%5)</translation>
    </message>
    <message>
        <source>PRI[%1:%2] D-Channel(%3.%4.%5) activation</source>
        <translation>PRI[%1:%2]D通道(%3.%4.%5)激活</translation>
    </message>
</context>
<context>
    <name>RuvSchemeWidgets</name>
    <message>
        <source>14 bit</source>
        <translation>14位</translation>
    </message>
    <message>
        <source>16 bit</source>
        <translation>16位</translation>
    </message>
    <message>
        <source>24 bit</source>
        <translation>24位</translation>
    </message>
</context>
</TS>
