<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>M3gTableWidget</name>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>Error:failed to M3GC[%1] get board[%2:%3] connection status![%4]
</source>
        <translation>错误：获取M3GC[%1]的板[%2:%3]连接状态失败！[%4]
</translation>
    </message>
    <message>
        <source>Error:failed to M3GC[%1] add board[%2:%3]![%4]
</source>
        <translation>错误：向M3GC[%1]添加板[%2:%3]失败！[%4]
</translation>
    </message>
    <message>
        <source>Error:failed to M3GC[%1] delete board[%2,%3]![%4]
</source>
        <translation>错误：从M3GC[%1]删除板[%2,%3]失败！[%4]
</translation>
    </message>
</context>
<context>
    <name>M3gcAdvancedTab</name>
    <message>
        <source>N</source>
        <translation>节点</translation>
    </message>
    <message>
        <source>B</source>
        <translation>板</translation>
    </message>
    <message>
        <source>Cnt</source>
        <translation>计数</translation>
    </message>
    <message>
        <source> N:   RUV Node#</source>
        <translation> 节点：RUV节点号</translation>
    </message>
    <message>
        <source> B:   Board#</source>
        <translation> 板：板号</translation>
    </message>
    <message>
        <source> Cnt: StatusCnt</source>
        <translation> 计数：状态计数</translation>
    </message>
    <message>
        <source>Deactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Active But Link Fail</source>
        <translation>已激活，链路故障</translation>
    </message>
    <message>
        <source>Active And Link Success</source>
        <translation>已激活，链路正常</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>[%1] NODE</source>
        <translation>[%1] 节点</translation>
    </message>
</context>
<context>
    <name>M3gcGeneralTab</name>
    <message>
        <source>Console Out</source>
        <translation>控制台输出</translation>
    </message>
    <message>
        <source>Log Level</source>
        <translation>日志级别</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Lib Version</source>
        <translation>库版本</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Info: successful setting M3GC configure information !</source>
        <translation>信息：成功设置M3GC配置信息！</translation>
    </message>
    <message>
        <source>Error: failed setting M3GC&apos;s configure information [%1] !</source>
        <translation>错误：设置M3GC配置信息失败[%1]！</translation>
    </message>
</context>
<context>
    <name>M3gcH324mCnfTab</name>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>SRP</source>
        <translation>SRP</translation>
    </message>
    <message>
        <source>NSRP</source>
        <translation>NSRP</translation>
    </message>
    <message>
        <source>WNSRP</source>
        <translation>WNSRP</translation>
    </message>
    <message>
        <source>conflict security</source>
        <translation>冲突安全</translation>
    </message>
    <message>
        <source>3G Type</source>
        <translation>3G类型</translation>
    </message>
    <message>
        <source>MONA</source>
        <translation>MONA</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>无</translation>
    </message>
    <message>
        <source>AMR</source>
        <translation>AMR</translation>
    </message>
    <message>
        <source>G723</source>
        <translation>G723</translation>
    </message>
    <message>
        <source>MPEG4</source>
        <translation>MPEG4</translation>
    </message>
    <message>
        <source>H263</source>
        <translation>H263</translation>
    </message>
    <message>
        <source>IsMSDManual</source>
        <translation>MSD手动</translation>
    </message>
    <message>
        <source>IsTCSManual</source>
        <translation>TCS手动</translation>
    </message>
    <message>
        <source>IsOLCManual</source>
        <translation>OLC手动</translation>
    </message>
    <message>
        <source>LinkType</source>
        <translation>链路类型</translation>
    </message>
    <message>
        <source>OLCPolicy</source>
        <translation>OLC策略</translation>
    </message>
    <message>
        <source>AudioCodes</source>
        <translation>音频编码</translation>
    </message>
    <message>
        <source>VideoCodes</source>
        <translation>视频编码</translation>
    </message>
    <message>
        <source>DTMF by string</source>
        <translation>DTMF字符串方式</translation>
    </message>
    <message>
        <source>DTMF by UI</source>
        <translation>DTMF用户输入方式</translation>
    </message>
    <message>
        <source>MSD Timeout(s)</source>
        <translation>MSD超时(秒)</translation>
    </message>
    <message>
        <source>TCS Timeout(s)</source>
        <translation>TCS超时(秒)</translation>
    </message>
    <message>
        <source>OLC Timeout(s)</source>
        <translation>OLC超时(秒)</translation>
    </message>
    <message>
        <source>RTD Timeout(s)</source>
        <translation>RTD超时(秒)</translation>
    </message>
    <message>
        <source>RM Timeout(s)</source>
        <translation>RM超时(秒)</translation>
    </message>
    <message>
        <source>LocalTerminalType</source>
        <translation>本地终端类型</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Info: successful setting M3GC&apos;s H324M configure information !</source>
        <translation>信息：成功设置M3GC的H324M配置信息！</translation>
    </message>
    <message>
        <source>Error: failed setting M3GC&apos;s H324M configure information [%1] !</source>
        <translation>错误：设置M3GC的H324M配置信息失败[%1]！</translation>
    </message>
</context>
<context>
    <name>M3gcPropertyDlg</name>
    <message>
        <source>M3GC Property</source>
        <translation>M3GC属性</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>H324M</source>
        <translation>H324M</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
</context>
<context>
    <name>McAdvancedTab</name>
    <message>
        <source>Print to Local</source>
        <translation>本地打印</translation>
    </message>
    <message>
        <source>Print ToneEvent</source>
        <translation>打印音事件</translation>
    </message>
    <message>
        <source>Print Error Message</source>
        <translation>打印错误信息</translation>
    </message>
    <message>
        <source>Keep-Alive Cycle duration</source>
        <translation>保活周期</translation>
    </message>
    <message>
        <source>Keep-Alive Timeout</source>
        <translation>保活超时</translation>
    </message>
    <message>
        <source>Wait-Response Timeout</source>
        <translation>等待响应超时</translation>
    </message>
    <message>
        <source>Send buffer Max Size</source>
        <translation>发送缓冲区最大值</translation>
    </message>
    <message>
        <source>Debug Port</source>
        <translation>调试端口</translation>
    </message>
    <message>
        <source>APP Port</source>
        <translation>APP端口</translation>
    </message>
    <message>
        <source>APP Number</source>
        <translation>APP数量</translation>
    </message>
    <message>
        <source>PRD APP Number</source>
        <translation>PRD APP数量</translation>
    </message>
    <message>
        <source>KESTRUN Number</source>
        <translation>KESTRUN数量</translation>
    </message>
    <message>
        <source>Receive Queue Data Size</source>
        <translation>接收队列数据大小</translation>
    </message>
    <message>
        <source>Receive Queue Message Number</source>
        <translation>接收队列消息数</translation>
    </message>
    <message>
        <source>Send Queue Data Size</source>
        <translation>发送队列数据大小</translation>
    </message>
    <message>
        <source>Send Queue Message Number</source>
        <translation>发送队列消息数</translation>
    </message>
    <message>
        <source>Defferred config</source>
        <translation>延迟生效配置</translation>
    </message>
    <message>
        <source>Immediate config</source>
        <translation>立即生效配置</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Info: Setup success, but need to restart MC!</source>
        <translation>提示：设置成功，但需要重启MC！</translation>
    </message>
    <message>
        <source>Error: failed to get MC&apos;s default immediate configure information [%1]!</source>
        <translation>错误：获取MC的默认立即生效配置信息失败[%1]！</translation>
    </message>
    <message>
        <source>Error: failed to get MC&apos;s default deferred configure information [%1]!</source>
        <translation>错误：获取MC的默认延迟生效配置信息失败[%1]！</translation>
    </message>
    <message>
        <source>MC&apos;s immediate configure information</source>
        <translation>MC的立即生效配置信息</translation>
    </message>
    <message>
        <source>MC&apos;s default immediate configure information</source>
        <translation>MC的默认立即生效配置信息</translation>
    </message>
    <message>
        <source>MC&apos;s deferred configure information</source>
        <translation>MC的延迟生效配置信息</translation>
    </message>
    <message>
        <source>MC&apos;s default deferred configure information</source>
        <translation>MC的默认延迟生效配置信息</translation>
    </message>
    <message>
        <source>Error: failed to set MC&apos;s immediate configure information!</source>
        <translation>错误：设置MC的立即生效配置信息失败！</translation>
    </message>
    <message>
        <source>Error: failed to set MC&apos;s deferred configure information!</source>
        <translation>错误：设置MC的延迟生效配置信息失败！</translation>
    </message>
</context>
<context>
    <name>McExtendTab</name>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>MC is only active block with OAM CIC group of the specified block</source>
        <translation>MC只对OAM指定闭塞的CIC群主动闭塞</translation>
    </message>
    <message>
        <source>Exit the App or App not started, MC automatic block 7 Cic group</source>
        <translation>App退出或未启动时，MC自动闭塞七号CIC群</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Auto Block CIC Group</source>
        <translation>自动闭塞CIC群</translation>
    </message>
    <message>
        <source>SS7 Stack Config Clean</source>
        <translation>SS7协议栈配置清除</translation>
    </message>
    <message>
        <source>Sync Span Status To Signal Status</source>
        <translation>同步中继状态到信令状态</translation>
    </message>
    <message>
        <source>Max Reconnect</source>
        <translation>最大重连次数</translation>
    </message>
    <message>
        <source>Log Statistic Period</source>
        <translation>统计日志周期</translation>
    </message>
    <message>
        <source>Defferred config</source>
        <translation>延迟生效配置</translation>
    </message>
    <message>
        <source>Immediate config</source>
        <translation>立即生效配置</translation>
    </message>
    <message>
        <source>Maximum Node Number</source>
        <translation>最大节点数</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Error: failed to get MC&apos;s extend immediate configure![%1]</source>
        <translation>错误：获取MC的扩展立即生效配置失败！[%1]</translation>
    </message>
    <message>
        <source>Error: failed to get MC&apos;s extend deferredp configure![%1]</source>
        <translation>错误：获取MC的扩展延迟生效配置失败！[%1]</translation>
    </message>
    <message>
        <source>Error: MC&apos;s maximum nodes number is [2-8]!</source>
        <translation>错误：MC的最大节点数为[2-8]！</translation>
    </message>
    <message>
        <source>Error: The MC of the current largest node number is %1, please set the maximum number of nodes is greater than %1 or delete node[%1].</source>
        <translation>错误：MC当前最大的节点号为%1，请将最大节点数设置为大于%1，或删除节点[%1]。</translation>
    </message>
    <message>
        <source>Info: Setup success, but need to restart MC!</source>
        <translation>提示：设置成功，但需要重启MC！</translation>
    </message>
    <message>
        <source>Error: failed to set MC&apos;s extend immediate configure!</source>
        <translation>错误：设置MC的扩展立即生效配置失败！</translation>
    </message>
    <message>
        <source>Error: failed to set MC&apos;s maximum nodes number!</source>
        <translation>错误：设置MC的最大节点数失败！</translation>
    </message>
</context>
<context>
    <name>McGeneralTab</name>
    <message>
        <source>General Infomation</source>
        <translation>基本信息</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>McPropertyDlg</name>
    <message>
        <source>MC property</source>
        <translation>MC属性</translation>
    </message>
</context>
<context>
    <name>PrdAdvancedTab</name>
    <message>
        <source>Print to Local</source>
        <translation>本地打印</translation>
    </message>
    <message>
        <source>Print Error Message</source>
        <translation>打印错误信息</translation>
    </message>
    <message>
        <source>Keep-Alive Cycle duration</source>
        <translation>保活周期</translation>
    </message>
    <message>
        <source>Keep-Alive Timeout</source>
        <translation>保活超时</translation>
    </message>
    <message>
        <source>Wait-Response Timeout</source>
        <translation>等待响应超时</translation>
    </message>
    <message>
        <source>Send buffer Max Size</source>
        <translation>发送缓冲区最大值</translation>
    </message>
    <message>
        <source>Debug Port</source>
        <translation>调试端口</translation>
    </message>
    <message>
        <source>APP Port</source>
        <translation>APP端口</translation>
    </message>
    <message>
        <source>APP Number</source>
        <translation>APP数量</translation>
    </message>
    <message>
        <source>KESTRUN Number</source>
        <translation>KESTRUN数量</translation>
    </message>
    <message>
        <source>DSP Port</source>
        <translation>DSP端口</translation>
    </message>
    <message>
        <source>Receive Queue Data Size</source>
        <translation>接收队列数据大小</translation>
    </message>
    <message>
        <source>Receive Queue Message Number</source>
        <translation>接收队列消息数</translation>
    </message>
    <message>
        <source>Send Queue Data Size</source>
        <translation>发送队列数据大小</translation>
    </message>
    <message>
        <source>Send Queue Message Number</source>
        <translation>发送队列消息数</translation>
    </message>
    <message>
        <source>300 channels</source>
        <translation>300通道</translation>
    </message>
    <message>
        <source>600 channels</source>
        <translation>600通道</translation>
    </message>
    <message>
        <source>more channels</source>
        <translation>更多通道</translation>
    </message>
    <message>
        <source>Immediate Config</source>
        <translation>立即生效配置</translation>
    </message>
    <message>
        <source>Defferred Config</source>
        <translation>延迟生效配置</translation>
    </message>
    <message>
        <source>Scheme</source>
        <translation>方案</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>软件版本</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Error: failed get prd[%1]&apos;s default immediate configure information.[%2]</source>
        <translation>错误：获取PRD[%1]的默认立即生效配置信息失败。[%2]</translation>
    </message>
    <message>
        <source>Error: failed get prd[%1]&apos;s deferred configure information.[%2]</source>
        <translation>错误：获取PRD[%1]的延迟生效配置信息失败。[%2]</translation>
    </message>
    <message>
        <source>Info: Setup success, but need to restart PRD!</source>
        <translation>提示：设置成功，但需要重启PRD！</translation>
    </message>
    <message>
        <source>Error: failed get prd[%1]&apos;s default deferred configure information.[%2]</source>
        <translation>错误：获取PRD[%1]的默认延迟生效配置信息失败。[%2]</translation>
    </message>
    <message>
        <source>PRD[%1]&apos;s immediate configure information</source>
        <translation>PRD[%1]的立即生效配置信息</translation>
    </message>
    <message>
        <source>PRD[%1]&apos;s default immediate configure information</source>
        <translation>PRD[%1]的默认立即生效配置信息</translation>
    </message>
    <message>
        <source>PRD[%1]&apos;s deferred configure information</source>
        <translation>PRD[%1]的延迟生效配置信息</translation>
    </message>
    <message>
        <source>PRD[%1]&apos;s default deferred configure information</source>
        <translation>PRD[%1]的默认延迟生效配置信息</translation>
    </message>
    <message>
        <source>Error: failed to set PRD[%1]&apos;s immediate configure information!</source>
        <translation>错误：设置PRD[%1]的立即生效配置信息失败！</translation>
    </message>
    <message>
        <source>Error: failed to set PRD[%1]&apos;s deferred configure information!</source>
        <translation>错误：设置PRD[%1]的延迟生效配置信息失败！</translation>
    </message>
</context>
<context>
    <name>PrdExtendTab</name>
    <message>
        <source>Maximum Node Number</source>
        <translation>最大节点数</translation>
    </message>
    <message>
        <source>Play Buffer Size</source>
        <translation>放音缓冲区大小</translation>
    </message>
    <message>
        <source>Record Buffer Size</source>
        <translation>录音缓冲区大小</translation>
    </message>
    <message>
        <source>FD Maximum Size</source>
        <translation>FD最大值</translation>
    </message>
    <message>
        <source>Defferred config</source>
        <translation>延迟生效配置</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Error: failed get prd[%1]&apos;s extend deferred configure![%2]</source>
        <translation>错误：获取PRD[%1]的扩展延迟生效配置失败！[%2]</translation>
    </message>
    <message>
        <source>Error: get PRD information failure [%1]!</source>
        <translation>错误：获取PRD信息失败[%1]！</translation>
    </message>
    <message>
        <source>Error: PRD&apos;s maximum nodes number is [2-8]!</source>
        <translation>错误：PRD的最大节点数为[2-8]！</translation>
    </message>
    <message>
        <source>Error: The PRD of the current largest node number is %1, please set the maximum number of nodes is greater than %1 or delete PRD[%1].</source>
        <translation>错误：当前最大的PRD号为%1，请将最大节点数设置为大于%1，或删除PRD[%1]。</translation>
    </message>
    <message>
        <source>Info: Setup success, but need to restart PRD!</source>
        <translation>提示：设置成功，但需要重启PRD！</translation>
    </message>
    <message>
        <source>Error: failed set PRD[%1]&apos;s extend deferred configure!</source>
        <translation>错误：设置PRD[%1]的扩展延迟生效配置失败！</translation>
    </message>
</context>
<context>
    <name>PrdGeneralTab</name>
    <message>
        <source>PRD No</source>
        <translation>PRD号</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
</context>
<context>
    <name>PrdPropertyDlg</name>
    <message>
        <source>PRD Property</source>
        <translation>PRD属性</translation>
    </message>
</context>
<context>
    <name>RuvSetNodeParamterDlg</name>
    <message>
        <source>Set Node Parameter...</source>
        <translation>设置节点参数...</translation>
    </message>
    <message>
        <source>Start Debug</source>
        <translation>启用调试</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Error: failed to get node[%1] parms.[%2]</source>
        <translation>错误：获取节点[%1]参数失败。[%2]</translation>
    </message>
    <message>
        <source>Error: failed to set node[%1] parameter.[%2]</source>
        <translation>错误：设置节点[%1]参数失败。[%2]</translation>
    </message>
</context>
<context>
    <name>RuvUnitConfig</name>
    <message>
        <source>Waning: are you sure do it ?</source>
        <translation>警告：确定要执行吗？</translation>
    </message>
</context>
<context>
    <name>RuvUnitPropertyDlg</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Extend</source>
        <translation>扩展</translation>
    </message>
</context>
</TS>
