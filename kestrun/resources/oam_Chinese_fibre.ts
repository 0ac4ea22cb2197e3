<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>RuvFiberBrdAboutAlarmInformationWidget</name>
    <message>
        <source>High Order Path Alarm/Status-%1</source>
        <translation>高阶通道告警/状态-%1</translation>
    </message>
    <message>
        <source>Line Multiplex Alarm</source>
        <translation>线路复用告警</translation>
    </message>
</context>
<context>
    <name>RuvFiberBrdCfgDialog</name>
    <message>
        <source>Fiber Interface board configure</source>
        <translation>光纤接口板配置</translation>
    </message>
    <message>
        <source>RUV Node No</source>
        <translation>RUV节点号</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Fiber Interface Board View</source>
        <translation>光纤接口板视图</translation>
    </message>
    <message>
        <source>Line Multiplex/High Order Path Multilex-%1</source>
        <translation>线路复用/高阶通道复用-%1</translation>
    </message>
    <message>
        <source>Low Order Path Multiplex/Mapping Configure-%1</source>
        <translation>低阶通道复用/映射配置-%1</translation>
    </message>
</context>
<context>
    <name>RuvFiberBrdForms</name>
    <message>
        <source>(0)Accumulate All BIP errors</source>
        <translation>(0)累计全部BIP误码</translation>
    </message>
    <message>
        <source>(1)Accumulate One More BIP errors</source>
        <translation>(1)多个BIP误码只计一次</translation>
    </message>
    <message>
        <source>(0)Unequipped Or Supervisory-Unequipped</source>
        <translation>(0)未装载或监控未装载</translation>
    </message>
    <message>
        <source>(1)Equipped-Non-Specific</source>
        <translation>(1)已装载-非特定</translation>
    </message>
    <message>
        <source>(2)TUG Structure</source>
        <translation>(2)TUG结构</translation>
    </message>
    <message>
        <source>(3)Locked TU-n</source>
        <translation>(3)锁定TU-n</translation>
    </message>
    <message>
        <source>(4)Asynchronous mapping of 34.368 kbit/s or 44.736 /kbit/s into the Container-3</source>
        <translation>(4)34.368 kbit/s或44.736 kbit/s异步映射进C-3</translation>
    </message>
    <message>
        <source>(18)Asynchronous mapping of 139.264 kbit/s into the Container-4</source>
        <translation>(18)139.264 kbit/s异步映射进C-4</translation>
    </message>
    <message>
        <source>(19)ATM mapping</source>
        <translation>(19)ATM映射</translation>
    </message>
    <message>
        <source>(20)MAN (DQDB) mapping</source>
        <translation>(20)城域网(DQDB)映射</translation>
    </message>
    <message>
        <source>(21)FDDI mapping</source>
        <translation>(21)FDDI映射</translation>
    </message>
    <message>
        <source>(254)Test Signal 0.181 specific mapping</source>
        <translation>(254)O.181测试信号专用映射</translation>
    </message>
    <message>
        <source>(255)VC-AIS</source>
        <translation>(255)VC告警指示(VC-AIS)</translation>
    </message>
    <message>
        <source>[STM-0]AU3-VC-3</source>
        <translation>[STM-0]AU3-VC-3(单通道)</translation>
    </message>
    <message>
        <source>[STM-1]3*AU3-VC-3</source>
        <translation>[STM-1]3*AU3-VC-3(三通道)</translation>
    </message>
    <message>
        <source>[STM-1]AU4-VC-4</source>
        <translation>[STM-1]AU4-VC-4(单通道)</translation>
    </message>
    <message>
        <source>VC-3 --&gt; C-12</source>
        <translation>VC-3 --&gt; C-12映射</translation>
    </message>
    <message>
        <source>VC-4 --&gt; C-12</source>
        <translation>VC-4 --&gt; C-12映射</translation>
    </message>
    <message>
        <source>(0)Unequipped or supervisory-unequipped</source>
        <translation>(0)未装载或监控未装载</translation>
    </message>
    <message>
        <source>(1)Equipped -non-specific</source>
        <translation>(1)已装载-非特定</translation>
    </message>
    <message>
        <source>(2)Asynchronous</source>
        <translation>(2)异步</translation>
    </message>
    <message>
        <source>(3)Bit synchronous</source>
        <translation>(3)比特同步</translation>
    </message>
    <message>
        <source>(4)Byte synchronous</source>
        <translation>(4)字节同步</translation>
    </message>
    <message>
        <source>(5)Reserved for future use</source>
        <translation>(5)保留</translation>
    </message>
    <message>
        <source>(6)Test signal 0.181 specific mapping</source>
        <translation>(6)0.181测试信号特定映射</translation>
    </message>
    <message>
        <source>(7)VC-AIS</source>
        <translation>(7)VC-AIS告警指示</translation>
    </message>
    <message>
        <source>CAS No CRC</source>
        <translation>CAS 无CRC</translation>
    </message>
    <message>
        <source>CCS No CRC</source>
        <translation>CCS 无CRC</translation>
    </message>
    <message>
        <source>Unframed</source>
        <translation>不成帧</translation>
    </message>
    <message>
        <source>CAS With CRC</source>
        <translation>CAS 带CRC</translation>
    </message>
    <message>
        <source>CCS With CRC</source>
        <translation>CCS 带CRC</translation>
    </message>
</context>
<context>
    <name>RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage</name>
    <message>
        <source>High Order Path RDI</source>
        <translation>高阶通道远端缺陷指示(RDI)</translation>
    </message>
    <message>
        <source>High Order Path AIS</source>
        <translation>高阶通道告警指示信号(AIS)</translation>
    </message>
    <message>
        <source>AU LOP</source>
        <translation>管理单元指针丢失(AU LOP)</translation>
    </message>
    <message>
        <source>LOM</source>
        <translation>复帧丢失(LOM)</translation>
    </message>
    <message>
        <source>High Order Path TIM</source>
        <translation>高阶通道踪迹标识失配(TIM)</translation>
    </message>
    <message>
        <source>High Order Path LIM</source>
        <translation>高阶通道信号标记失配(LIM)</translation>
    </message>
    <message>
        <source>B3 Counter</source>
        <translation>B3计数</translation>
    </message>
    <message>
        <source>C2 Counter</source>
        <translation>C2计数</translation>
    </message>
    <message>
        <source>labJ1</source>
        <translation>J1踪迹</translation>
    </message>
</context>
<context>
    <name>RuvFiberBrdHighOrderPath_0_Widget</name>
    <message>
        <source>Path Trace Message Mismatch</source>
        <translation>通道踪迹消息失配</translation>
    </message>
    <message>
        <source>Path Trace Message Unstatble</source>
        <translation>通道踪迹消息不稳定</translation>
    </message>
    <message>
        <source>Loss Of Multiframe</source>
        <translation>复帧丢失</translation>
    </message>
    <message>
        <source>Loss Of Poiter</source>
        <translation>指针丢失</translation>
    </message>
    <message>
        <source>Path Signal Label Mismatch</source>
        <translation>通道信号标记失配</translation>
    </message>
    <message>
        <source>Path Signal Label Unstable</source>
        <translation>通道信号标记不稳定</translation>
    </message>
    <message>
        <source>J1 Configure</source>
        <translation>J1配置</translation>
    </message>
    <message>
        <source>Seding APId </source>
        <translation>发送接入点标识 </translation>
    </message>
    <message>
        <source>Expectation APId </source>
        <translation>期望接入点标识 </translation>
    </message>
    <message>
        <source>B3 Configure</source>
        <translation>B3配置</translation>
    </message>
    <message>
        <source>B3 Detector Type</source>
        <translation>B3检测类型</translation>
    </message>
    <message>
        <source>C2 Configure</source>
        <translation>C2配置</translation>
    </message>
    <message>
        <source>Seding APId</source>
        <translation>发送信号标记</translation>
    </message>
    <message>
        <source>Expectation APId</source>
        <translation>期望信号标记</translation>
    </message>
    <message>
        <source>High Order Path RDI Alarm Configure</source>
        <translation>高阶通道RDI告警配置</translation>
    </message>
</context>
<context>
    <name>RuvFiberBrdLineMultiplexAlarmTabPage</name>
    <message>
        <source>MS RDI</source>
        <translation>复用段远端缺陷指示(MS RDI)</translation>
    </message>
    <message>
        <source>MS AIS</source>
        <translation>复用段告警指示信号(MS AIS)</translation>
    </message>
    <message>
        <source>MS REI</source>
        <translation>复用段远端差错指示(MS REI)</translation>
    </message>
    <message>
        <source>LOS</source>
        <translation>信号丢失(LOS)</translation>
    </message>
    <message>
        <source>LOF</source>
        <translation>帧丢失(LOF)</translation>
    </message>
    <message>
        <source>OOF</source>
        <translation>帧失步(OOF)</translation>
    </message>
    <message>
        <source>RS TIM</source>
        <translation>再生段踪迹标识失配(RS TIM)</translation>
    </message>
    <message>
        <source>B1 Counter</source>
        <translation>B1计数</translation>
    </message>
    <message>
        <source>B2 Counter</source>
        <translation>B2计数</translation>
    </message>
    <message>
        <source>J0 Counter</source>
        <translation>J0踪迹</translation>
    </message>
</context>
<context>
    <name>RuvFiberBrdLineMultiplexConfigWidget</name>
    <message>
        <source>Receive Section Trace Identifier Message Unstable</source>
        <translation>接收段踪迹标识消息不稳定</translation>
    </message>
    <message>
        <source>Receive Section Trace Identifier Message Mismatch</source>
        <translation>接收段踪迹标识消息失配</translation>
    </message>
    <message>
        <source>Signal Fail</source>
        <translation>信号失效</translation>
    </message>
    <message>
        <source>Signal Degrade</source>
        <translation>信号劣化</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>线路</translation>
    </message>
    <message>
        <source>DIAGNOSTIC</source>
        <translation>诊断</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Regenerator Section Trace J0 Configure</source>
        <translation>再生段踪迹J0配置</translation>
    </message>
    <message>
        <source>Seding APId</source>
        <translation>发送接入点标识</translation>
    </message>
    <message>
        <source>Expectation APId</source>
        <translation>期望接入点标识</translation>
    </message>
    <message>
        <source>Bit Interleaved Parity(BIP8) Byte B1/B2 Configure</source>
        <translation>比特间插奇偶校验(BIP8)字节B1/B2配置</translation>
    </message>
    <message>
        <source>B1 Detector Type</source>
        <translation>B1检测类型</translation>
    </message>
    <message>
        <source>B2 Detector Type</source>
        <translation>B2检测类型</translation>
    </message>
    <message>
        <source>Line Multiplex/High Order Path Multiplex Loopback</source>
        <translation>线路复用/高阶通道复用环回</translation>
    </message>
    <message>
        <source>MS RDI Alarm Configure</source>
        <translation>MS RDI告警配置</translation>
    </message>
    <message>
        <source>MS AIS Alarm Configure</source>
        <translation>MS AIS告警配置</translation>
    </message>
</context>
<context>
    <name>RuvFiberBrdLowOrderPathAboutAlarmInformationWidget</name>
    <message>
        <source>VC-12 REI</source>
        <translation>VC-12 远端误码指示</translation>
    </message>
    <message>
        <source>VC-12 RDI</source>
        <translation>VC-12 远端缺陷指示</translation>
    </message>
    <message>
        <source>VC-12 TU LOP</source>
        <translation>VC-12 TU指针丢失</translation>
    </message>
    <message>
        <source>VC-12 TIM</source>
        <translation>VC-12 踪迹标识失配</translation>
    </message>
    <message>
        <source>VC-12 PSLM</source>
        <translation>VC-12 信号标记失配</translation>
    </message>
    <message>
        <source>VC-12 BIP Counter</source>
        <translation>VC-12 BIP计数</translation>
    </message>
    <message>
        <source>V5</source>
        <translation>V5字节</translation>
    </message>
    <message>
        <source>J2</source>
        <translation>J2字节</translation>
    </message>
</context>
<context>
    <name>RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage</name>
    <message>
        <source>VC-12 Mapping Type</source>
        <translation>VC-12映射类型</translation>
    </message>
    <message>
        <source>J2 Configure</source>
        <translation>J2配置</translation>
    </message>
    <message>
        <source>V5 Configure</source>
        <translation>V5配置</translation>
    </message>
    <message>
        <source>Span Frame Type Configure</source>
        <translation>中继帧类型配置</translation>
    </message>
    <message>
        <source>Frame Type</source>
        <translation>帧类型</translation>
    </message>
    <message>
        <source>VC-12 RDI Alarm Configure</source>
        <translation>VC-12 RDI告警配置</translation>
    </message>
    <message>
        <source>Trace Message Mismatch</source>
        <translation>踪迹信息失配</translation>
    </message>
    <message>
        <source>Trace Message Unstable</source>
        <translation>踪迹信息不稳定</translation>
    </message>
    <message>
        <source>VC-12 Loopback</source>
        <translation>VC-12环回</translation>
    </message>
    <message>
        <source>LINE</source>
        <translation>线路环回</translation>
    </message>
    <message>
        <source>DIAGNOSTIC</source>
        <translation>诊断环回</translation>
    </message>
    <message>
        <source>Sending APId </source>
        <comment>J2 trace</comment>
        <translation>发送接入点标识 </translation>
    </message>
    <message>
        <source>Expectation APId </source>
        <comment>J2 trace</comment>
        <translation>期望接入点标识 </translation>
    </message>
    <message>
        <source>Sending APId</source>
        <comment>V5 signal label</comment>
        <translation>发送信号标记</translation>
    </message>
    <message>
        <source>Expectation APId</source>
        <comment>V5 signal label</comment>
        <translation>期望信号标记</translation>
    </message>
</context>
<context>
    <name>RuvFiberBrdMappingConfigureTableWidget</name>
    <message>
        <source>FiberSpan--&gt;VirtualSpan</source>
        <translation>光纤E1--&gt;虚拟E1</translation>
    </message>
    <message>
        <source>FiberSpan&lt;--VirtualSpan</source>
        <translation>光纤E1&lt;--虚拟E1</translation>
    </message>
    <message>
        <source>FiberSpan&lt;--&gt;VirtualSpan</source>
        <translation>光纤E1&lt;--&gt;虚拟E1</translation>
    </message>
    <message>
        <source>FiberNo</source>
        <translation>光纤号</translation>
    </message>
    <message>
        <source>Board#</source>
        <translation>板号</translation>
    </message>
    <message>
        <source>Span#</source>
        <translation>E1号</translation>
    </message>
    <message>
        <source>&lt;--&gt;</source>
        <translation>&lt;--&gt;</translation>
    </message>
</context>
<context>
    <name>RuvFiberBrdMappingConfigureWidget</name>
    <message>
        <source>DefaultFiber0</source>
        <translation>默认光纤0</translation>
    </message>
    <message>
        <source>DefaultFiber1</source>
        <translation>默认光纤1</translation>
    </message>
    <message>
        <source>DefaultFiber0/1</source>
        <translation>默认光纤0/1</translation>
    </message>
    <message>
        <source>Forth32E1Mix</source>
        <translation>前32E1混合</translation>
    </message>
    <message>
        <source>Back32E1Mix</source>
        <translation>后32E1混合</translation>
    </message>
    <message>
        <source>64E1Mix</source>
        <translation>64E1混合</translation>
    </message>
    <message>
        <source>32E1AutoLoop</source>
        <translation>32E1自环</translation>
    </message>
    <message>
        <source>DefaultMix0</source>
        <translation>默认混合0</translation>
    </message>
    <message>
        <source>DefaultMix1</source>
        <translation>默认混合1</translation>
    </message>
    <message>
        <source>Fiber0Access63E1Mix</source>
        <translation>光纤0接入63E1混合</translation>
    </message>
    <message>
        <source>Fiber1Access63E1Mix</source>
        <translation>光纤1接入63E1混合</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>FiberVirtualTrunk</source>
        <translation>光纤虚拟中继</translation>
    </message>
    <message>
        <source>TransportDirect</source>
        <translation>传输方向</translation>
    </message>
    <message>
        <source>VirtualTrunk</source>
        <translation>虚拟中继</translation>
    </message>
    <message>
        <source>Fiber Mapping Configure</source>
        <translation>光纤映射配置</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Warning: when doing this all the configured data will be reset! do you confirm to do this ?</source>
        <translation>警告：执行此操作将重置所有已配置的数据！确认执行吗？</translation>
    </message>
    <message>
        <source>Error: set fiber map config failure [%1]!</source>
        <translation>错误：设置光纤映射配置失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: set fiber map success !</source>
        <translation>信息：设置光纤映射成功！</translation>
    </message>
    <message>
        <source>Warning: when doing this all the configured data will be clear! do you confirm to do this ?</source>
        <translation>警告：执行此操作将清除所有已配置的数据！确认执行吗？</translation>
    </message>
    <message>
        <source>Error: clear fiber map config failure [%1]!</source>
        <translation>错误：清除光纤映射配置失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: clear fiber map success !</source>
        <translation>信息：清除光纤映射成功！</translation>
    </message>
    <message>
        <source>Error: row %1&apos;s %2 typed is no whole number of %3 to %4: nothing is set!</source>
        <translation>错误：第%1行输入的%2不是%3到%4之间的整数：未设置任何内容！</translation>
    </message>
</context>
<context>
    <name>RuvFiberBrdViewPage</name>
    <message>
        <source>1310nm</source>
        <translation>1310纳米</translation>
    </message>
    <message>
        <source>1550nm</source>
        <translation>1550纳米</translation>
    </message>
    <message>
        <source>SDH Board</source>
        <translation>SDH板</translation>
    </message>
    <message>
        <source>Fiber0</source>
        <translation>光纤0</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Fiber1</source>
        <translation>光纤1</translation>
    </message>
    <message>
        <source>ITU/HuaWei Mode</source>
        <translation>ITU/华为模式</translation>
    </message>
    <message>
        <source>Alcatel/Lucent Mode</source>
        <translation>阿尔卡特/朗讯模式</translation>
    </message>
    <message>
        <source>Select the first channel fiber input to the back-end systems</source>
        <translation>选择第一路光纤输入到后端系统</translation>
    </message>
    <message>
        <source>Select the second channel fiber input to the back-end systems</source>
        <translation>选择第二路光纤输入到后端系统</translation>
    </message>
    <message>
        <source>Maintain the current configuration unchanged</source>
        <translation>保持当前配置不变</translation>
    </message>
    <message>
        <source>Remove the second fiber path loopback</source>
        <translation>取消第二路光纤环回</translation>
    </message>
    <message>
        <source>Let the second fiber path loopback</source>
        <translation>第二路光纤环回</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>不变</translation>
    </message>
    <message>
        <source>Switch matrix output to the first optical path</source>
        <translation>交换矩阵输出到第一路光纤</translation>
    </message>
    <message>
        <source>Switch matrix output to the second optical path</source>
        <translation>交换矩阵输出到第二路光纤</translation>
    </message>
    <message>
        <source>Switching matrix front 32E1 output to 1st fiber path front 32E1 and left 32E1 to 2nd fiber path front 32E1</source>
        <translation>交换矩阵前32E1输出到第一路光纤前32E1，其余32E1输出到第二路光纤前32E1</translation>
    </message>
    <message>
        <source>Switching matrix front 32E1 output to 1st fiber path behind 32E1 and left 32E1 output to 2nd fiber path behind 32E1</source>
        <translation>交换矩阵前32E1输出到第一路光纤后32E1，其余32E1输出到第二路光纤后32E1</translation>
    </message>
    <message>
        <source>Configuration remains the same</source>
        <translation>配置保持不变</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>61E1</source>
        <translation>61E1</translation>
    </message>
    <message>
        <source>63E1</source>
        <translation>63E1</translation>
    </message>
    <message>
        <source>126E1</source>
        <translation>126E1</translation>
    </message>
    <message>
        <source>Board Information</source>
        <translation>单板信息</translation>
    </message>
    <message>
        <source>Fiber Information</source>
        <translation>光纤信息</translation>
    </message>
    <message>
        <source>Low Path Configuration</source>
        <translation>低阶通道配置</translation>
    </message>
    <message>
        <source>Fiber Transport Configuration</source>
        <translation>光纤传输配置</translation>
    </message>
    <message>
        <source>Mix</source>
        <translation>混合</translation>
    </message>
    <message>
        <source>Fiber Board Type</source>
        <translation>光纤板类型</translation>
    </message>
    <message>
        <source>Fiber Number</source>
        <translation>光纤数</translation>
    </message>
    <message>
        <source>Fiber FPGA Virtion</source>
        <translation>光纤FPGA版本</translation>
    </message>
    <message>
        <source>Fiber Type</source>
        <translation>光纤类型</translation>
    </message>
    <message>
        <source>Clock Source Type</source>
        <translation>时钟源类型</translation>
    </message>
    <message>
        <source>Low Path Mode</source>
        <translation>低阶通道模式</translation>
    </message>
    <message>
        <source>Input Mode</source>
        <translation>输入模式</translation>
    </message>
    <message>
        <source>Loopback Mode</source>
        <translation>环回模式</translation>
    </message>
    <message>
        <source>Output Mode</source>
        <translation>输出模式</translation>
    </message>
    <message>
        <source>Startup Fiber Mix Function</source>
        <translation>启用光纤混合功能</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Detail&gt;&gt;&gt;</source>
        <translation>详细&gt;&gt;&gt;</translation>
    </message>
    <message>
        <source>Error: set fiber type failure [%1] !</source>
        <translation>错误：设置光纤类型失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: set fiber type success !</source>
        <translation>信息：设置光纤类型成功！</translation>
    </message>
    <message>
        <source>Error: set fiber interface board view failure [%1] !</source>
        <translation>错误：设置光纤接口板视图失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: set fiber interface board view success !</source>
        <translation>信息：设置光纤接口板视图成功！</translation>
    </message>
    <message>
        <source>Error: set fiber mixture failure [%1] !</source>
        <translation>错误：设置光纤混合失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: set fiber mixture success !</source>
        <translation>信息：设置光纤混合成功！</translation>
    </message>
</context>
<context>
    <name>RuvFiberBrdVirtualTrunkTreeWidget</name>
    <message>
        <source>&amp;Activate</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Deactivate</source>
        <translation>去激活(&amp;D)</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告：确认执行此操作？</translation>
    </message>
    <message>
        <source>Error: deactivate fiber trunk span(%1.%2.%3) failure [%4]!</source>
        <translation>错误：去激活光纤中继(%1.%2.%3)失败 [%4]!</translation>
    </message>
    <message>
        <source>Error: activate bifer trunk span(%1.%2.%3) failure [%4]!</source>
        <translation>错误：激活光纤中继(%1.%2.%3)失败 [%4]!</translation>
    </message>
    <message>
        <source>Error: activate fiber trunk span(%1.%2.%3) failure [%4]!</source>
        <translation>错误：激活光纤中继(%1.%2.%3)失败 [%4]!</translation>
    </message>
    <message>
        <source>Info: activate fiber trunk span success !</source>
        <translation>信息：激活光纤中继成功！</translation>
    </message>
    <message>
        <source>Info: deactivate fiber trunk span success !</source>
        <translation>信息：去激活光纤中继成功！</translation>
    </message>
</context>
<context>
    <name>RuvFiberLineHighOrderPage</name>
    <message>
        <source>Line Multiplex Configure</source>
        <translation>线路复用配置</translation>
    </message>
    <message>
        <source>High Order Path-0</source>
        <translation>高阶通道-0</translation>
    </message>
    <message>
        <source>High Order Path-1</source>
        <translation>高阶通道-1</translation>
    </message>
    <message>
        <source>High Order Path-2</source>
        <translation>高阶通道-2</translation>
    </message>
    <message>
        <source>About The Alarm Information</source>
        <translation>告警信息</translation>
    </message>
    <message>
        <source>Line Multiplex Type</source>
        <translation>线路复用类型</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Info: set line multiplex/high order path multiplex success !</source>
        <translation>信息：设置线路复用/高阶通道复用成功！</translation>
    </message>
    <message>
        <source>configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>loop-back</source>
        <translation>环回</translation>
    </message>
    <message>
        <source>Error: set line multiplex/high order path multiplex failure !</source>
        <translation>错误：设置线路复用/高阶通道复用失败！</translation>
    </message>
</context>
<context>
    <name>RuvFiberLowOrderMappingPage</name>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Active With Error</source>
        <translation>激活但有错误</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Active With Alarm</source>
        <translation>激活但有告警</translation>
    </message>
    <message>
        <source>Deactive With Alarm</source>
        <translation>去激活有告警</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>未安装</translation>
    </message>
    <message>
        <source>Fiber Trunk Span&gt;%1</source>
        <translation>光纤中继&gt;%1</translation>
    </message>
    <message>
        <source>[%1]Unknown &gt;%2</source>
        <translation>[%1]未知 &gt;%2</translation>
    </message>
    <message>
        <source>[%1]Fiber Trunk Span &gt;%2</source>
        <translation>[%1]光纤中继 &gt;%2</translation>
    </message>
    <message>
        <source>Low Order Path/Trunk Mapping</source>
        <translation>低阶通道/中继映射</translation>
    </message>
    <message>
        <source>Status&gt;</source>
        <translation>状态&gt;</translation>
    </message>
    <message>
        <source>VC-12 Number:</source>
        <translation>VC-12编号:</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Abount The Alarm Information</source>
        <translation>告警信息</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>VC-12 Number: %1</source>
        <translation>VC-12编号: %1</translation>
    </message>
    <message>
        <source>Status&gt; %1</source>
        <translation>状态&gt; %1</translation>
    </message>
    <message>
        <source>Info: set low path multiplex/mapping configure success !</source>
        <translation>信息：设置低阶通道复用/映射配置成功！</translation>
    </message>
    <message>
        <source>path %1</source>
        <translation>通道%1</translation>
    </message>
    <message>
        <source>path %1 configuration</source>
        <translation>通道%1配置</translation>
    </message>
    <message>
        <source>path %1 loop-back</source>
        <translation>通道%1环回</translation>
    </message>
    <message>
        <source>Error: set low path multiplex/mapping configure failure !</source>
        <translation>错误：设置低阶通道复用/映射配置失败！</translation>
    </message>
</context>
</TS>
